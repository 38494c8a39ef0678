// What a screen reader hears: the built program on the X server of the test
// command, with the desktop's accessibility bus (AT-SPI) started on a
// session bus of the test's own, read from outside over D-Bus as Orca reads
// it. Every control and menu item has a name, and the ones below carry the
// Turkish caption and the English gloss. Run it under dbus-run-session.

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace {

/// An accessible object on the accessibility bus: the bus name of its
/// program and its object path.
struct Reference {
  QString Service;
  QDBusObjectPath Path;
};

// Writes the D-Bus structure (so), a string and an object path; the reading operator must take the
// fields in the same order.
QDBusArgument &operator<<(QDBusArgument &argument, const Reference &reference) {
  argument.beginStructure();
  argument << reference.Service << reference.Path;
  argument.endStructure();
  return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Reference &reference) {
  argument.beginStructure();
  argument >> reference.Service >> reference.Path;
  argument.endStructure();
  return argument;
}

} // namespace

// The macro specialises a Qt template and has to stand at global scope, which is why the unnamed
// namespace is closed before it and opened again after.
Q_DECLARE_METATYPE(Reference)

namespace {

constexpr const char *kAccessible = "org.a11y.atspi.Accessible";

// A copy of what the bus said during the walk, so the checks afterwards need no further calls.
struct Node {
  QString Role;
  QString Name;
  QString Description;
  QString Path; ///< the roles and names from the program down, for messages
};

// Blocking reads over a connection of its own. The connection name is shared by the whole process,
// so one instance should live at a time: a second would be handed the connection already open
// under that name.
class AccessibilityBus {
public:
  explicit AccessibilityBus(const QString &address)
      : m_bus(QDBusConnection::connectToBus(address, QStringLiteral("esintar-a11y"))) {}
  ~AccessibilityBus() { QDBusConnection::disconnectFromBus(QStringLiteral("esintar-a11y")); }

  bool Connected() const { return m_bus.isConnected(); }

  QList<Reference> Children(const Reference &node) const {
    const QDBusMessage reply = Call(node, kAccessible, QStringLiteral("GetChildren"), {});
    // An error reply can carry its message text as an argument, so the type is checked before the
    // cast. Failure gives an empty list, which callers cannot tell from an object without
    // children.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
      return {};
    // The array of structures arrives still marshalled; the cast runs operator>> above for each
    // element.
    return qdbus_cast<QList<Reference>>(reply.arguments().first().value<QDBusArgument>());
  }
  QString RoleName(const Reference &node) const {
    const QDBusMessage reply = Call(node, kAccessible, QStringLiteral("GetRoleName"), {});
    return reply.arguments().isEmpty() ? QString() : reply.arguments().first().toString();
  }
  QString Property(const Reference &node, const char *name) const {
    const QDBusMessage reply = Call(node, "org.freedesktop.DBus.Properties", QStringLiteral("Get"),
                                    {QString::fromLatin1(kAccessible), QString::fromLatin1(name)});
    if (reply.arguments().isEmpty())
      return {};
    // Properties.Get wraps its answer in a D-Bus variant, hence the two steps to the value. An
    // argument that is no variant ends as an empty string.
    return reply.arguments().first().value<QDBusVariant>().variant().toString();
  }

private:
  QDBusMessage Call(const Reference &node, const char *interface, const QString &method,
                    const QVariantList &arguments) const {
    QDBusMessage call = QDBusMessage::createMethodCall(node.Service, node.Path.path(),
                                                       QString::fromLatin1(interface), method);
    call.setArguments(arguments);
    // Waits at most five seconds; a timeout comes back as an error message, not as an exception.
    // Walk makes four such calls for an ordinary object, so a program that hangs makes it slow.
    return m_bus.call(call, QDBus::Block, 5000);
  }

  QDBusConnection m_bus;
};

/// Polls `ready` until it holds or `seconds` have gone by.
bool WaitFor(const std::function<bool()> &ready, int seconds) {
  // The deadline is checked between polls, so a `ready` that itself blocks on the bus can run past
  // it.
  QDeadlineTimer deadline(seconds * 1000);
  while (!deadline.hasExpired()) {
    if (ready())
      return true;
    QThread::msleep(100);
  }
  // One last look, for a condition that came true during the final sleep; it also means `ready` is
  // called at least once, even with zero seconds.
  return ready();
}

// Also fits a process that never started, as TearDown meets after an early failure in SetUp. Asks
// politely first, then kills, waiting up to five seconds after each.
void StopProcess(QProcess &process) {
  if (process.state() == QProcess::NotRunning)
    return;
  process.terminate();
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished(5000);
  }
}

// Brings up the chain a screen reader depends on, in order: session bus, accessibility bus,
// connection to it, then the program. A failed ASSERT in SetUp skips the test body, but TearDown
// still runs, so it has to cope with a chain built halfway.
class ScreenReaderTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Makes the structure and its list, the a(so) that GetChildren returns, known to Qt's D-Bus
    // marshalling.
    qDBusRegisterMetaType<Reference>();
    qDBusRegisterMetaType<QList<Reference>>();
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected())
        << "no session bus: run the test under dbus-run-session";
    ASSERT_FALSE(qgetenv("DISPLAY").isEmpty()) << "no X server: DISPLAY is not set";
    const QString launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
    ASSERT_TRUE(QFileInfo(launcher).isExecutable()) << "at-spi2-core is not installed";

    m_launcher.start(launcher, {QStringLiteral("--launch-immediately")});
    ASSERT_TRUE(m_launcher.waitForStarted());
    QDBusConnectionInterface *names = QDBusConnection::sessionBus().interface();
    // A started process has not yet claimed its bus name, and GetAddress below needs the owner of
    // that name.
    ASSERT_TRUE(WaitFor([names] { return names->isServiceRegistered("org.a11y.Bus").value(); }, 20))
        << "the accessibility bus did not start";
    // The accessibility bus is separate from the session bus, which serves here just to ask for
    // its address.
    const QDBusMessage address = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
    ASSERT_FALSE(address.arguments().isEmpty()) << address.errorMessage().toStdString();
    m_bus = std::make_unique<AccessibilityBus>(address.arguments().first().toString());
    ASSERT_TRUE(m_bus->Connected());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt's accessibility bridge otherwise stays off until assistive technology is reported as
    // active; no reader runs here.
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    m_program.setProcessEnvironment(environment);
    m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With ESINTAR_PROGRAM unset the name is empty, the start fails and the next assertion stops
    // the setup.
    m_program.start(QString::fromLocal8Bit(qgetenv("ESINTAR_PROGRAM")), {});
    ASSERT_TRUE(m_program.waitForStarted());
    ASSERT_TRUE(WaitFor([this] { return FindWindow().has_value(); }, 30))
        << "the main window did not appear on the accessibility bus";
  }

  void TearDown() override {
    // Undoes SetUp in reverse: the connection goes first, and the program ends before the launcher
    // whose bus it uses.
    m_bus.reset();
    StopProcess(m_program);
    StopProcess(m_launcher);
  }

  /// The main window "Esintar" of the program "esintar", among the programs
  /// that the registry lists.
  std::optional<Reference> FindWindow() const {
    const Reference root{QStringLiteral("org.a11y.atspi.Registry"),
                         QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
    for (const Reference &program : m_bus->Children(root)) {
      // Case matters: the program is "esintar", its window "Esintar". A program that does not
      // answer reads as an empty name and is passed over.
      if (m_bus->Property(program, "Name") != QLatin1String("esintar"))
        continue;
      for (const Reference &window : m_bus->Children(program))
        if (m_bus->Property(window, "Name") == QLatin1String("Esintar"))
          return window;
    }
    return std::nullopt;
  }

  /// Every object under `node`. A table's children are its cells, which a
  /// reader reads by row and column: the table is read, its cells are not.
  void Walk(const Reference &node, const QString &above, QList<Node> &found,
            std::set<QString> &seen) const {
    // Bus name and path together identify an object. Marking it before descending ends the
    // recursion on cycles and records an object reachable twice just once.
    if (!seen.insert(node.Service + node.Path.path()).second)
      return;
    Node read{m_bus->RoleName(node), m_bus->Property(node, "Name"),
              m_bus->Property(node, "Description"), QString()};
    // Built after the read because it needs the role and name; the window itself, with nothing
    // above it, becomes "/frame Esintar".
    read.Path = above + QLatin1Char('/') + read.Role + QLatin1Char(' ') + read.Name;
    found << read;
    // Stops after the table has been recorded, so its own name is still checked.
    if (read.Role == QLatin1String("table"))
      return;
    for (const Reference &child : m_bus->Children(node))
      Walk(child, read.Path, found, seen);
  }

  QProcess m_launcher;
  QProcess m_program;
  std::unique_ptr<AccessibilityBus> m_bus;
};

TEST_F(ScreenReaderTest, EveryControlNamedAndTheCaptionsWithTheirGlosses) {
  const std::optional<Reference> window = FindWindow();
  ASSERT_TRUE(window);
  QList<Node> tree;
  std::set<QString> seen;
  Walk(*window, QString(), tree, seen);
  // Without this, a walk that found nothing would pass the name check below with no object
  // examined.
  ASSERT_GT(tree.size(), 100) << "the walk did not reach the controls";
  // A name of blanks alone counts as no name. The path in the message tells where the object sits.
  for (const Node &node : tree)
    EXPECT_FALSE(node.Name.trimmed().isEmpty()) << node.Path.toStdString();

  const struct {
    const char *role, *name, *description;
  } heard[] = {
      {"frame", "Esintar", "windmill design program"},
      {"text", "Uç Hız Oranı", "tip speed ratio, TSR"},
      {"text", "İstenen saldırı açısı (derece)", "desired angle of attack (AOA), degrees"},
      {"combo box", "Kanat şekli", "crossection: the airfoil model"},
      {"push button", "Hesapla ve Göster", "calculate and show the design"},
      {"scroll bar", "Eğilme açısı (derece)",
       "yaw, degrees, from -45 to 45: writes the field above it"},
      {"check box", "takip et", "follow: the scroll bars run the sweep"},
      {"radio button", "Reynolds sayısı (Re #)", "Reynolds number"},
      {"table", "Kanat özellikleri", "the stations of the blade: radius, blade angle and chord"},
      {"menu item", "Esintar Hakkında", "about Esintar"},
      {"menu item", "boş menü öğesi", "empty menu item; does nothing"},
      {"menu item", "Çıkış", "exit"},
  };
  // A caption can stand twice (the hidden sheet's "takip et"): one of them
  // reads as described.
  for (const auto &expected : heard) {
    const QString role = QString::fromUtf8(expected.role);
    const QString name = QString::fromUtf8(expected.name);
    const QString description = QString::fromUtf8(expected.description);
    // Role, name and description must all match in one and the same object, character for
    // character.
    const bool found = std::any_of(tree.begin(), tree.end(), [&](const Node &node) {
      return node.Role == role && node.Name == name && node.Description == description;
    });
    // EXPECT rather than ASSERT, so one run reports all the captions that are not found.
    EXPECT_TRUE(found) << expected.role << " \"" << expected.name << "\": \""
                       << expected.description << "\"";
  }
}

} // namespace

int main(int argc, char **argv) {
  // Qt's D-Bus classes need an application object. One without a GUI is enough, as the windows
  // belong to the other process.
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

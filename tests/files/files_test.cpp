// The one reader and the one writer of the user's files, on what a name can
// stand for: a regular file, a link to one, a folder, a FIFO (with no writer,
// which would block an ordinary open), a device and a link to one, a file
// over the limit, a name that is not there.

#include "files/files.h"
#include "support/error_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace esintar {
namespace {

/// A temporary folder with the kinds of things a name can stand for.
class Zoo {
public:
  Zoo() {
    Write("dosya", "abc");
    Write("sınırda", std::string(16, 'x'));
    Write("büyük", std::string(17, 'x'));
    Write("boş", "");
    ::mkfifo(Name("boru").constData(), 0600);
    ::symlink(Name("boru").constData(), Name("boruya-bağ").constData());
    ::symlink("/dev/zero", Name("sıfıra-bağ").constData());
    ::symlink(Name("dosya").constData(), Name("dosyaya-bağ").constData());
    ::symlink(Name("yok").constData(), Name("boşa-bağ").constData());
    QDir(m_folder.path()).mkdir(QStringLiteral("klasör"));
    // A device of the folder's own (the one /dev/null is), when the system
    // lets the tests make one: a writer that replaced it harms nothing else.
    m_device = ::mknod(Name("aygıt").constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    if (m_device)
      ::symlink(Name("aygıt").constData(), Name("aygıta-bağ").constData());
  }
  QString Path(const char *name) const { return m_folder.filePath(QString::fromUtf8(name)); }
  bool HasDevice() const { return m_device; }
  /// What stands under the name, links not followed.
  mode_t Kind(const char *name) const {
    struct stat status {};
    return ::lstat(Name(name).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
  }

private:
  QByteArray Name(const char *name) const { return QFile::encodeName(Path(name)); }
  void Write(const char *name, const std::string &text) const {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
  }

  QTemporaryDir m_folder;
  bool m_device = false;
};

TEST(FilesTest, ReadsOnlyRegularFilesWithinTheLimit) {
  const Zoo zoo;
  const struct Case {
    const char *name;
    ReadFault fault;
    QByteArray bytes;
    QString text;
  } cases[] = {
      {"dosya", ReadFault::None, "abc", {}},
      {"dosyaya-bağ", ReadFault::None, "abc", {}},
      {"boş", ReadFault::None, "", {}},
      {"sınırda", ReadFault::None, QByteArray(16, 'x'), {}},
      {"büyük", ReadFault::TooLarge, {}, {}},
      {"boru", ReadFault::NotRegularFile, {}, QStringLiteral("düzenli bir dosya değil")},
      {"boruya-bağ", ReadFault::NotRegularFile, {}, QStringLiteral("düzenli bir dosya değil")},
      {"sıfıra-bağ", ReadFault::NotRegularFile, {}, QStringLiteral("düzenli bir dosya değil")},
      {"klasör", ReadFault::Directory, {}, QStringLiteral("düzenli bir dosya değil")},
      {"yok", ReadFault::NotFound, {}, QStringLiteral("No such file or directory")},
      {"boşa-bağ", ReadFault::NotFound, {}, QStringLiteral("No such file or directory")},
      {"dosya/altında", ReadFault::NotFound, {}, QStringLiteral("Not a directory")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const FileBytes read = ReadRegularFile(zoo.Path(c.name), 16);
    EXPECT_EQ(read.Fault, c.fault);
    EXPECT_EQ(read.Bytes, c.bytes);
    EXPECT_EQ(ReadFaultText(read), c.text);
  }
  EXPECT_EQ(ReadRegularFile(QStringLiteral("/dev/zero"), 16).Fault, ReadFault::NotRegularFile);
}

TEST(FilesTest, WriterRefusesWhatIsNoRegularFile) {
  const Zoo zoo;
  std::vector<const char *> refused = {"boru", "boruya-bağ", "klasör"};
  if (zoo.HasDevice()) {
    refused.push_back("aygıt");
    refused.push_back("aygıta-bağ");
  }
  for (const char *name : refused) {
    SCOPED_TRACE(name);
    const mode_t before = zoo.Kind(name);
    EXPECT_EQ(test::ErrorText([&] {
                WriteTextAtomically(zoo.Path(name), "yeni", [&](const QString &reason) {
                  return FileNotWrittenText(zoo.Path(name), reason);
                });
              }),
              "Dosya \"" + zoo.Path(name).toStdString() + "\" yazılamadı: düzenli bir dosya değil");
    EXPECT_EQ(zoo.Kind(name), before);
  }
  // A regular file, a link to one and a dangling link are written.
  for (const char *name : {"dosya", "dosyaya-bağ", "boşa-bağ", "yeni"}) {
    SCOPED_TRACE(name);
    WriteTextAtomically(zoo.Path(name), "yeni",
                        [](const QString &reason) { return reason.toStdString(); });
    EXPECT_EQ(ReadRegularFile(zoo.Path(name), 16).Bytes, "yeni");
  }
  EXPECT_EQ(zoo.Kind("dosyaya-bağ"), static_cast<mode_t>(S_IFLNK));
}

} // namespace
} // namespace esintar

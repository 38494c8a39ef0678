/*
 * Draws a triangle mesh with OpenGL and paints the axis directions and a help line over it.
 * SetMesh() prepares centred vertices and normals in memory and marks them pending; the next
 * paintGL() uploads them, when the context is current. Turn(), Zoom() and ResetView() change the
 * yaw, pitch and distance and ask for a repaint, and the mouse and key handlers go through them.
 * ViewProjection() builds the camera from those values for both the mesh and the painted axes,
 * which keeps the two aligned. Distances are in units of m_size, so a small and a large blade look
 * alike.
 */
#include "shell/view3d/blade_gl_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSurfaceFormat>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace esintar {

namespace {

// GLSL 1.10 with no version line: what every OpenGL 2 context, Mesa's
// software renderer among them, compiles.
const char *const kVertexShader = R"(
attribute vec3 position;
attribute vec3 normal;
uniform mat4 modelViewProjection;
uniform mat3 normalMatrix;
varying vec3 shadeNormal;
void main() {
  shadeNormal = normalize(normalMatrix * normal);
  gl_Position = modelViewProjection * vec4(position, 1.0);
})";

// The light is fixed to the viewer, as the normals arrive already turned by the view. abs() lights
// both sides of a triangle, so the winding order does not darken it. Brightness runs from 0.35 to
// 1, and the length test gives full light where no usable normal arrives.
const char *const kFragmentShader = R"(
varying vec3 shadeNormal;
uniform vec3 colour;
void main() {
  vec3 light = normalize(vec3(-0.4, 0.6, 0.7));
  float diffuse = length(shadeNormal) > 0.5 ? abs(dot(normalize(shadeNormal), light)) : 1.0;
  gl_FragColor = vec4(colour * (0.35 + 0.65 * diffuse), 1.0);
})";

constexpr float kFieldOfViewDegrees = 30.0f;
/// Far enough for the whole mesh in the field of view (1 / sin 15° ≈ 3.9)
/// with a margin round it.
constexpr float kFirstDistance = 4.8f;
/// The first view: from upwind, a little from the side and from above, so
/// that the blade's twist and the wind's arrow show.
constexpr float kFirstYaw = -35.0f;
constexpr float kFirstPitch = 15.0f;

} // namespace

// The format has to be set before the widget's context is created, so the depth buffer is asked
// for here. Strong focus lets the key handler work after a click or a tab.
BladeGlView::BladeGlView(QWidget *parent) : QOpenGLWidget(parent) {
  ResetView();
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(320, 320);
  QSurfaceFormat surface = format();
  surface.setDepthBufferSize(24);
  setFormat(surface);
}

// The buffer belongs to the widget's context, which must be current for it to be freed.
BladeGlView::~BladeGlView() {
  makeCurrent();
  m_buffer.destroy();
  doneCurrent();
}

void BladeGlView::SetMesh(const TriangleMesh &mesh) {
  m_vertices.clear();
  // Three vertices of six floats each, position and then normal, make 18 floats a triangle.
  m_vertices.reserve(mesh.Triangles.size() * 18);
  QVector3D low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::max());
  QVector3D high = -low;
  for (const Point3 &p : mesh.Vertices) {
    const QVector3D v(static_cast<float>(p.X), static_cast<float>(p.Y), static_cast<float>(p.Z));
    low = QVector3D(std::min(low.x(), v.x()), std::min(low.y(), v.y()), std::min(low.z(), v.z()));
    high =
        QVector3D(std::max(high.x(), v.x()), std::max(high.y(), v.y()), std::max(high.z(), v.z()));
  }
  // An empty mesh keeps the former centre and size, since the bounds are still at their starting
  // extremes. The size is half the box's diagonal: a box of 1 × 2 × 2 m gives 1.5. The tiny floor
  // keeps the clipping planes apart for a mesh of a single point.
  if (!mesh.Vertices.empty()) {
    m_centre = (low + high) / 2.0f;
    m_size = std::max(1e-9f, (high - low).length() / 2.0f);
  }
  // The indices are used unchecked, so each must lie within mesh.Vertices.
  for (const auto &t : mesh.Triangles) {
    const Point3 &a = mesh.Vertices[t[0]], &b = mesh.Vertices[t[1]], &c = mesh.Vertices[t[2]];
    // Flat shading: one normal a triangle, from its vertices in metres.
    const QVector3D u(static_cast<float>(b.X - a.X), static_cast<float>(b.Y - a.Y),
                      static_cast<float>(b.Z - a.Z));
    const QVector3D w(static_cast<float>(c.X - a.X), static_cast<float>(c.Y - a.Y),
                      static_cast<float>(c.Z - a.Z));
    const QVector3D n = QVector3D::crossProduct(u, w).normalized();
    // Vertices are repeated for each triangle, because a shared one could not carry several flat
    // normals. The centre is taken off here, which is why paintGL() leaves Model() out.
    for (const Point3 *p : {&a, &b, &c})
      m_vertices.insert(m_vertices.end(),
                        {static_cast<float>(p->X) - m_centre.x(),
                         static_cast<float>(p->Y) - m_centre.y(),
                         static_cast<float>(p->Z) - m_centre.z(), n.x(), n.y(), n.z()});
  }
  // The upload waits for paintGL(), as the context need not exist or be current here.
  m_uploadPending = true;
  update();
}

void BladeGlView::ResetView() {
  m_yaw = kFirstYaw;
  m_pitch = kFirstPitch;
  m_distance = kFirstDistance;
  update();
}

QMatrix4x4 BladeGlView::Model() const {
  QMatrix4x4 model;
  model.translate(-m_centre);
  return model;
}

QMatrix4x4 BladeGlView::ViewProjection() const {
  QMatrix4x4 projection;
  const float aspect =
      static_cast<float>(std::max(1, width())) / static_cast<float>(std::max(1, height()));
  // The planes scale with the mesh. Zoom() keeps the eye 1.2 to 20 sizes from the centre and the
  // mesh reaches one size around it, so its depths of 0.2 to 21 sizes fit between 0.01 and 100.
  projection.perspective(kFieldOfViewDegrees, aspect, 0.01f * m_size, 100.0f * m_size);
  QMatrix4x4 view;
  // The eye starts upwind (on −z) looking downwind with +y up; x = y × z is
  // then to its left, as the blade turning towards −x is seen from upwind.
  view.translate(0.0f, 0.0f, -m_distance * m_size);
  // Each call multiplies from the right, so the last one acts first on a point: half turn, yaw,
  // pitch, then the shift away from the eye.
  view.rotate(m_pitch, 1.0f, 0.0f, 0.0f);
  view.rotate(m_yaw, 0.0f, 1.0f, 0.0f);
  view.rotate(180.0f, 0.0f, 1.0f, 0.0f);
  return projection * view;
}

// Takes the mesh's own coordinates; the centred vertices in the buffer need ViewProjection()
// alone.
QMatrix4x4 BladeGlView::ModelViewProjection() const { return ViewProjection() * Model(); }

void BladeGlView::initializeGL() {
  initializeOpenGLFunctions();
  m_program.addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader);
  m_program.addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader);
  // Locations take effect at linking, so both are bound before it; paintGL() relies on 0 and 1.
  m_program.bindAttributeLocation("position", 0);
  m_program.bindAttributeLocation("normal", 1);
  m_program.link();
  m_buffer.create();
  // Qt can call this again with a new context, whose buffer is empty, so the vertices kept in
  // memory are sent again.
  m_uploadPending = true;
}

// Needs the current context that paintGL() has. An empty mesh gives a count of 0, which makes
// paintGL() skip the drawing.
void BladeGlView::Upload() {
  m_buffer.bind();
  m_buffer.allocate(m_vertices.data(), static_cast<int>(m_vertices.size() * sizeof(float)));
  m_buffer.release();
  m_vertexCount = static_cast<int>(m_vertices.size() / 6);
  m_uploadPending = false;
}

// Nothing to do: ViewProjection() reads the widget's size at each paint.
void BladeGlView::resizeGL(int, int) {}

void BladeGlView::paintGL() {
  const QColor background = Background();
  glClearColor(background.redF(), background.greenF(), background.blueF(), 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (m_uploadPending)
    Upload();
  if (m_vertexCount > 0 && m_program.isLinked()) {
    glEnable(GL_DEPTH_TEST);
    m_program.bind();
    // The vertices are already centred, so the model matrix is left out.
    m_program.setUniformValue("modelViewProjection", ViewProjection());
    // Repeats the rotations of ViewProjection() without shift or projection. The two must change
    // together, or the shading no longer matches the shape.
    QMatrix4x4 view;
    view.rotate(m_pitch, 1.0f, 0.0f, 0.0f);
    view.rotate(m_yaw, 0.0f, 1.0f, 0.0f);
    view.rotate(180.0f, 0.0f, 1.0f, 0.0f);
    m_program.setUniformValue("normalMatrix", view.normalMatrix());
    m_program.setUniformValue("colour", QVector3D(0.80f, 0.55f, 0.25f));
    m_buffer.bind();
    m_program.enableAttributeArray(0);
    m_program.enableAttributeArray(1);
    m_program.setAttributeBuffer(0, GL_FLOAT, 0, 3, 6 * sizeof(float));
    // The stride is 24 bytes and the normal starts at byte 12, after the three floats of the
    // position.
    m_program.setAttributeBuffer(1, GL_FLOAT, 3 * sizeof(float), 3, 6 * sizeof(float));
    glDrawArrays(GL_TRIANGLES, 0, m_vertexCount);
    m_program.disableAttributeArray(0);
    m_program.disableAttributeArray(1);
    m_buffer.release();
    m_program.release();
    // Switched off before QPainter draws in the same context, so that depth does not hide its
    // lines.
    glDisable(GL_DEPTH_TEST);
  }

  if (m_vertices.empty())
    return;
  // The conventions, drawn from the rotor's centre: the wind along +z, the
  // blade axis +y, and the direction the blade on +y moves (−x).
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QMatrix4x4 mvp = ViewProjection();
  // map() includes the perspective division, giving −1 to 1 across the widget; y is flipped
  // because pixels count downwards. In a 400 × 300 widget (0, 0) lands at (200, 150) and (1, 1) at
  // (400, 0).
  const auto screen = [&](QVector3D metres) {
    const QVector3D clip = mvp.map(metres - m_centre);
    return QPointF((clip.x() + 1.0) * width() / 2.0, (1.0 - clip.y()) * height() / 2.0);
  };
  const float arm = 0.35f * m_size;
  const struct {
    QVector3D Direction;
    QColor Colour;
    QString Text;
  } axes[] = {{{0, 0, 1}, QColor(30, 90, 200), QStringLiteral("rüzgâr (wind) +z")},
              {{0, 1, 0}, QColor(40, 140, 60), QStringLiteral("kanat ekseni (blade axis) +y")},
              {{-1, 0, 0}, QColor(190, 40, 40), QStringLiteral("dönüş (turning) −x")}};
  for (const auto &axis : axes) {
    painter.setPen(QPen(axis.Colour, 2));
    const QPointF from = screen(QVector3D(0, 0, 0)), to = screen(axis.Direction * arm);
    painter.drawLine(from, to);
    painter.drawText(to + QPointF(4, -4), axis.Text);
  }
  painter.setPen(Qt::black);
  painter.drawText(QRectF(8, height() - 24.0, width() - 16.0, 20), Qt::AlignLeft,
                   QStringLiteral("Fare/oklar: döndür, tekerlek/+ −: yakınlaş, R: ilk görünüş"));
}

// Yaw wraps, so 350 plus 20 becomes 10, while pitch stops at 89° either way, short of tipping over
// the top.
void BladeGlView::Turn(float yawDegrees, float pitchDegrees) {
  m_yaw = std::fmod(m_yaw + yawDegrees, 360.0f);
  m_pitch = std::clamp(m_pitch + pitchDegrees, -89.0f, 89.0f);
  update();
}

// A factor below 1 moves closer. The lower limit keeps the eye outside the sphere round the mesh.
void BladeGlView::Zoom(float factor) {
  m_distance = std::clamp(m_distance * factor, 1.2f, 20.0f);
  update();
}

void BladeGlView::mousePressEvent(QMouseEvent *event) {
  m_lastMouse = event->position().toPoint();
  setFocus();
}

void BladeGlView::mouseMoveEvent(QMouseEvent *event) {
  if (!(event->buttons() & Qt::LeftButton))
    return;
  const QPoint now = event->position().toPoint();
  const QPoint moved = now - m_lastMouse;
  m_lastMouse = now;
  // Half a degree a pixel: a drag of 100 pixels to the right turns the yaw by 50°.
  Turn(0.5f * static_cast<float>(moved.x()), 0.5f * static_cast<float>(moved.y()));
}

void BladeGlView::wheelEvent(QWheelEvent *event) {
  // Just the sign of the wheel's movement counts, so each event is one step, however large its
  // delta.
  Zoom(event->angleDelta().y() > 0 ? 1.0f / 1.1f : 1.1f);
}

void BladeGlView::keyPressEvent(QKeyEvent *event) {
  switch (event->key()) {
  case Qt::Key_Left:
    Turn(-5.0f, 0.0f);
    break;
  case Qt::Key_Right:
    Turn(5.0f, 0.0f);
    break;
  case Qt::Key_Up:
    Turn(0.0f, -5.0f);
    break;
  case Qt::Key_Down:
    Turn(0.0f, 5.0f);
    break;
  case Qt::Key_Plus:
  // On many keyboards plus shares its key with the equals sign, so this works without Shift.
  case Qt::Key_Equal:
    Zoom(1.0f / 1.1f);
    break;
  case Qt::Key_Minus:
    Zoom(1.1f);
    break;
  case Qt::Key_R:
  case Qt::Key_Home:
    ResetView();
    break;
  default:
    // Keys not used here go to the base class, so that they can still reach the parent widget.
    QOpenGLWidget::keyPressEvent(event);
  }
}

} // namespace esintar

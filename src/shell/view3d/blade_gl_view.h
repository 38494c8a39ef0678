#pragma once
// The shaded blade or rotor drawn with OpenGL (Mesa's software renderer is
// enough): turned with the mouse or the arrow keys, zoomed with the wheel or
// + and −, put back with Home or R. It shows the axes of the geometry's
// conventions: the wind along +z, the blade axis +y, the sense of turning.

#include "geometry/blade_geometry.h"

#include <QMatrix4x4>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLWidget>
#include <QPoint>

#include <vector>

namespace esintar {

class BladeGlView : public QOpenGLWidget, protected QOpenGLFunctions {
  Q_OBJECT

public:
  explicit BladeGlView(QWidget *parent = nullptr);
  ~BladeGlView() override;

  /// Shows `mesh` (metres), centred; an empty mesh shows only the background.
  void SetMesh(const TriangleMesh &mesh);
  /// Back to the first view: from upwind and a little from the side, the
  /// blade axis upwards.
  void ResetView();

  /// The matrix from model metres to clip space in the view now.
  QMatrix4x4 ModelViewProjection() const;
  /// Degrees the view is turned about the vertical and the horizontal axis.
  float Yaw() const { return m_yaw; }
  float Pitch() const { return m_pitch; }
  /// The distance of the eye in radii of the mesh.
  float Distance() const { return m_distance; }

  /// The background, for the tests of what is drawn.
  static QColor Background() { return QColor(250, 250, 250); }

protected:
  void initializeGL() override;
  void resizeGL(int width, int height) override;
  void paintGL() override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

private:
  void Upload();
  void Turn(float yawDegrees, float pitchDegrees);
  void Zoom(float factor);
  QMatrix4x4 Model() const;
  QMatrix4x4 ViewProjection() const;

  std::vector<float> m_vertices; ///< x y z nx ny nz per vertex, model metres
  bool m_uploadPending = false;
  QVector3D m_centre;
  float m_size = 1.0f; ///< half the bounding box's diagonal, metres
  float m_yaw = 0.0f, m_pitch = 0.0f, m_distance = 4.8f;
  QPoint m_lastMouse;
  QOpenGLShaderProgram m_program;
  QOpenGLBuffer m_buffer;
  int m_vertexCount = 0;
};

} // namespace esintar

// Draws the three design charts of the default design with the airfoil E387
// (on a "," separator) and saves them as PNG files, exactly as the surfaces
// hold them: section.png, polar.png and planform.png in the given folder.

#include "design/charts.h"

#include <QGuiApplication>

#include <cstdio>
#include <string>

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: design_charts <folder>\n");
    return 2;
  }
  const std::string folder = argv[1];

  esintar::SetDecimalSeparator(',');
  esintar::DesignFields fields;
  fields.Model = 1;
  esintar::BladeDesign design;
  esintar::DesignView view;
  // The window frames its surfaces when it is created.
  view.Image1.Rectangle(0, 0, 249, 169);
  view.Image2.Rectangle(0, 0, 505, 201);
  view.Image3.Rectangle(0, 0, 457, 225);
  try {
    esintar::Button1Click(fields, design, view);
  } catch (const esintar::Error &e) {
    std::fprintf(stderr, "design command failed: %s\n", e.what());
    return 1;
  }
  const bool saved = view.Image1.SavePng(folder + "/section.png") &&
                     view.Image3.SavePng(folder + "/polar.png") &&
                     view.Image2.SavePng(folder + "/planform.png");
  if (!saved) {
    std::fprintf(stderr, "could not write the charts into %s\n", folder.c_str());
    return 1;
  }
  return 0;
}

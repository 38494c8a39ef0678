// Writes the worked example's blade as STL to the file named by its argument,
// for the check by admesh, a tool made for repairing printers' meshes.

#include "geometry/blade_geometry.h"
#include "geometry/stl.h"

#include "support/reference_design.h"
#include "support/separator_scope.h"

#include <QGuiApplication>

#include <fstream>
#include <iostream>

int main(int argc, char **argv) {
  if (argc != 2) {
    std::cerr << "usage: write_blade_stl FILE\n";
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const esintar::test::SeparatorScope comma(',');
  const esintar::test::Reference reference;
  const esintar::BladeLoft loft = esintar::LoftBlade(reference.Design, esintar::kE387, nullptr, {});
  const std::string bytes = esintar::BinaryStl(esintar::BladeMesh(loft), "Esintar blade");
  std::ofstream(argv[1], std::ios::binary) << bytes;
  return 0;
}

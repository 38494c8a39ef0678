#include "geometry/step.h"

#include "geometry/stl.h"
#include "numbers/error.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <GProp_GProps.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <Geom_BSplineCurve.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <STEPControl_Reader.hxx>
#include <STEPControl_Writer.hxx>
#include <Standard_Failure.hxx>
#include <StepData_Protocol.hxx>
#include <StepData_StepModel.hxx>
#include <StepData_StepWriter.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>
#include <XSControl_WorkSession.hxx>

#include <mutex>
#include <sstream>

namespace esintar {

namespace {

/// OpenCASCADE reports its translations on standard output; the program's
/// output is its own, so its printers are removed once.
void QuietOpenCascade() {
  static std::once_flag once;
  std::call_once(once, [] {
    const Handle(Message_Messenger) &messenger = Message::DefaultMessenger();
    messenger->ChangePrinters().Clear();
  });
}

/// A closed curve through the section's points, starting and ending at the
/// trailing edge, which stays a corner.
TopoDS_Wire SectionWire(const BladeSection &section) {
  const int count = static_cast<int>(section.Points.size());
  Handle(TColgp_HArray1OfPnt) points = new TColgp_HArray1OfPnt(1, count + 1);
  for (int i = 0; i <= count; ++i) {
    const Point3 &p = section.Points[static_cast<std::size_t>(i % count)];
    points->SetValue(i + 1, gp_Pnt(p.X * kStlMillimetresPerMetre, p.Y * kStlMillimetresPerMetre,
                                   p.Z * kStlMillimetresPerMetre));
  }
  GeomAPI_Interpolate interpolate(points, Standard_False, 1e-7);
  interpolate.Perform();
  if (!interpolate.IsDone())
    throw Error("Kanat STEP katısına dönüştürülemedi: bir kesitin eğrisi çizilemedi");
  const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(interpolate.Curve()).Edge();
  return BRepBuilderAPI_MakeWire(edge).Wire();
}

double Volume(const TopoDS_Shape &shape) {
  GProp_GProps properties;
  // Adaptive integration: the fixed Gauss points miss much of a B-spline
  // face with many knots.
  BRepGProp::VolumeProperties(shape, properties, 1e-7);
  return properties.Mass();
}

} // namespace

StepSolid BladeStep(const BladeLoft &loft) {
  QuietOpenCascade();
  if (loft.Sections.size() < 2)
    throw Error("Kanat STEP katısına dönüştürülemedi: kesit yok");
  StepSolid result;
  try {
    // Ruled between neighbouring sections, as the mesh is: a smooth surface
    // approximated through all of them swings far outside the sections.
    BRepOffsetAPI_ThruSections thru(Standard_True, Standard_True, 1e-6);
    thru.CheckCompatibility(Standard_False);
    for (const BladeSection &section : loft.Sections)
      thru.AddWire(SectionWire(section));
    thru.Build();
    if (!thru.IsDone())
      throw Error("Kanat STEP katısına dönüştürülemedi: kesitlerden yüzey örülemedi");
    const TopoDS_Shape solid = thru.Shape();
    if (!BRepCheck_Analyzer(solid).IsValid())
      throw Error("Kanat STEP katısına dönüştürülemedi: OpenCASCADE katıyı geçersiz buldu");
    result.VolumeMm3 = Volume(solid);

    STEPControl_Writer writer;
    Interface_Static::SetCVal("write.step.schema", "AP214IS");
    Interface_Static::SetCVal("write.step.unit", "MM");
    Interface_Static::SetCVal("write.step.product.name", "Esintar blade");
    if (writer.Transfer(solid, STEPControl_ManifoldSolidBrep) != IFSelect_RetDone)
      throw Error("Kanat STEP katısına dönüştürülemedi: STEP'e aktarılamadı");
    // Written to a stream, so that the caller writes the file atomically.
    StepData_StepWriter stepWriter(writer.Model());
    stepWriter.SendModel(Handle(StepData_Protocol)::DownCast(writer.WS()->Protocol()));
    std::ostringstream text;
    if (!stepWriter.Print(text))
      throw Error("Kanat STEP katısına dönüştürülemedi: STEP metni yazılamadı");
    result.Text = text.str();
  } catch (const Standard_Failure &failure) {
    // OpenCASCADE's failures may carry no message at all: name the library then.
    const char *message = failure.GetMessageString();
    throw Error(std::string("Kanat STEP katısına dönüştürülemedi: ") +
                (message && *message ? message : "OpenCASCADE hatası (OpenCASCADE failure)"));
  }
  return result;
}

double StepVolumeMm3(std::string_view text) {
  QuietOpenCascade();
  try {
    STEPControl_Reader reader;
    std::istringstream stream{std::string(text)};
    if (reader.ReadStream("blade.step", stream) != IFSelect_RetDone)
      throw Error("STEP metni okunamadı");
    reader.TransferRoots();
    return Volume(reader.OneShape());
  } catch (const Standard_Failure &failure) {
    throw Error(std::string("STEP metni okunamadı: ") +
                (failure.GetMessageString() ? failure.GetMessageString() : "OpenCASCADE hatası"));
  }
}

} // namespace esintar

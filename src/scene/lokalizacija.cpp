#include "scene/lokalizacija.h"

#include "localization/glavna_kamera.h"
#include "localization/xml_parser_mt.h"

xmlParserMT* BuildLokalizacija(SceneContext& ctx) {
  engine::GameObject& o = ctx.scene.Create("XMLParser");
  auto& parser = o.Add<xmlParserMT>();
  if (ctx.mainCamera) ctx.mainCamera->gameObject().Add<GlavnaKamera>().JezikSkripta = &parser;
  return &parser;
}

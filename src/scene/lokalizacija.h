#pragma once

#include "scene/scene_context.h"

class xmlParserMT;

// The language tables: "XMLParser" with its table loader, and the first-run
// language setter on the main camera ("Main Camera" answers PodesiJezik).
xmlParserMT* BuildLokalizacija(SceneContext& ctx);

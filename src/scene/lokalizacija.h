#pragma once

#include "scene/scene_context.h"

class xmlParserMT;

// The language tables: "XMLParser" with its table loader, and the first-run
// language setter on the main camera ("Main Camera" answers PodesiJezik).
xmlParserMT* BuildLokalizacija(SceneContext& ctx);

// Wires the tables to the text objects of the screens and dialogs (after
// they are built): the slots, the loader's continue button, the texts
// outside the slots, and the bridge's start-up load of the stored language.
// `deoScene`: the scene holds only some of them (the loader's alone), and a
// text that is not there is no fault.
void PoveziTekstove(SceneContext& ctx, bool deoScene = false);

// The tall-screen adjuster over the cameras, the backdrops and the screens
// that move their edges apart (after they are built).
void BuildVisokEkran(SceneContext& ctx);

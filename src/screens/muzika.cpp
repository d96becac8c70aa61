/*
 * Draws a number on each enable: 50 or more starts `dete2`, less starts `dete1`.
 */
#include "screens/muzika.h"

#include "engine/random.h"

void Muzika::OnEnable() {
  const int r = random().Range(0, 100);
  engine::GameObject* track = r >= 50 ? dete2 : dete1;
  if (track) track->SetActive(true);
}

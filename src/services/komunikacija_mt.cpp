#include "services/komunikacija_mt.h"

#include "engine/engine.h"

void KomunikacijaMT::ProveriInstaliraneAplikacije() {
  engine().services().host().Request("ProveriInstaliraneAplikacije", "aa");
}

void KomunikacijaMT::ProveravajVideoReklame() {
  engine().services().host().Request("ProveravajVideoReklame", "aa");
}

void KomunikacijaMT::Tvitni() {
  engine().services().host().Request("Tvitni", StanjeJezika::jezik);
}

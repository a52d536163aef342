// The run's fixed texts that the fuzz targets' invariants compare with,
// written out here and not taken from the run, so that a changed text in the
// run is caught.
#pragma once

#include <string>

#include "calc/cp1252.h"

namespace fuzz_texts {

inline const std::string failureText =
    lingls::W("\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n   Das Gleichungssystem kann nicht gelöst werden !");
inline const std::string closingLine = lingls::W("\nIn der letzten Spalte stehen die Lösungen.");
inline const std::string question =
    lingls::W("Die Koeffizienten sind sehr groß.\nDie Ergebnisse werden ungenau.\nSoll eine Berechnung erfolgen ?");
inline const std::string notSolvable = lingls::W("Das Gleichungssystem ist nicht lösbar.");
inline const std::string tooLarge = lingls::W("Die Zahlen sind zu groß für die Rechnung mit Dezimalzahlen.");

}  // namespace fuzz_texts

#pragma once

#include <QString>

#include "catalogue_folder.h"
#include "catalogue_generator.h"
#include "dice.h"

// What the teacher does to the catalogue file with other programs while the
// program runs: saves it from an editor, deletes it, puts a folder in its
// place, write-protects it or lifts the protection. Returns what was done.
QString changeOutside(const CatalogueFolder& folder, const CatalogueGenerator& generator,
                      Dice& dice);

#pragma once

#include <string>
#include <vector>

#include "MainGame/Game/Rules/LevelConfigData.h"
#include "Tools/levelgen/Recipe.h"

namespace levelgen {

/// One folder of level files.
struct Folder {
    std::string path;  ///< Below "Level". The seeds of its levels derive from it.
    sumlace::GameMode gameMode;
    int count;
    /// Draws the recipe for a level; null for the tutorial, which is written by hand.
    Recipe (*recipe)(int index, Random& random);
};

/// Every folder that the game ships.
std::vector<Folder> Catalogue();

sumlace::LevelConfigData TutorialLevel(int index);

}  // namespace levelgen

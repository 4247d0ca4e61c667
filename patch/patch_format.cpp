/*
 * Maps three version names to the numbers 16, 19 and 21, and any other to 0.
 */
#include "patch/patch_format.h"

#include "model/game_version.h"

namespace patch {

int PatchDoomVersion(std::string_view versionName) {
  if (versionName == model::kDoom1666Name) return 16;
  if (versionName == model::kDoom19Name) return 19;
  if (versionName == model::kUltimateDoomName) return 21;
  return 0;
}

}  // namespace patch

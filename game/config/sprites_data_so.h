/*
 * Holds the icon names as plain strings, and Members pairs each with its JSON name. The loader
 * fills the struct through that list, and the check in config_assets.cpp walks the same list to
 * refuse empty names.
 */
#pragma once

#include <string>

// The icon set: names of icons in the UI's icon atlas.
struct SpritesDataSO {
  std::string PlantExplosive;
  std::string Cleaner;
  std::string Detonator;
  std::string Explosive;
  std::string House;
  std::string NextLevel;
  std::string Sell;
  std::string Upgrade;
  // GameCore::GetCollectableIconSprite looks this name up in the asset registry.
  std::string Money;
  std::string UpgradeSpeed;
  std::string UpgradeExplosiveCapacity;
  std::string UpgradeExplosivePower;
  std::string UpgradeCleanerCapacity;
  std::string UpgradeCleanerPower;

  // A name left out here is neither read from the file nor checked for being empty.
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("PlantExplosive", self.PlantExplosive);
    visit("Cleaner", self.Cleaner);
    visit("Detonator", self.Detonator);
    visit("Explosive", self.Explosive);
    visit("House", self.House);
    visit("NextLevel", self.NextLevel);
    visit("Sell", self.Sell);
    visit("Upgrade", self.Upgrade);
    visit("Money", self.Money);
    visit("UpgradeSpeed", self.UpgradeSpeed);
    visit("UpgradeExplosiveCapacity", self.UpgradeExplosiveCapacity);
    visit("UpgradeExplosivePower", self.UpgradeExplosivePower);
    visit("UpgradeCleanerCapacity", self.UpgradeCleanerCapacity);
    visit("UpgradeCleanerPower", self.UpgradeCleanerPower);
  }
};

#include "content/items/pool_templates.h"

#include "content/items/collectable_blueprints.h"
#include "content/items/explosion_effect_blueprints.h"
#include "content/items/explosive_blueprints.h"
#include "content/ui/world_widget_blueprints.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace content::items {

void ConfigurePoolController(PoolSystem::PoolController& pools) {
  engine::BlueprintLibrary& library = pools.scene().engine().blueprints();
  pools.collectableItemItemsData = RegisterCollectableBlueprints(library);
  pools.explosiveItemsData = RegisterExplosiveBlueprints(library);
  pools.explosiveEffectsData = RegisterExplosionEffectBlueprints(library);
  const ui::WorldWidgetBlueprints widgets = ui::RegisterWorldWidgetBlueprints(library);
  pools.dialogPrefab = widgets.fillDialog;
  pools.popupPrefab = widgets.popup;
  pools.characterDialogPrefab = widgets.characterDialog;
}

}  // namespace content::items

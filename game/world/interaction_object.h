#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace engine {
struct Sprite;
}
class BaseController;
class InteractionTrigger;
struct SpritesDataSO;

// Base of every station: a place on the ground where the player stops to do something. A locked
// station shows only its trigger and is bought there with money, one coin at a time.
class InteractionObject : public engine::Component {
 public:
  engine::Transform* visual = nullptr;
  InteractionTrigger* trigger = nullptr;
  bool Unlocked = true;
  bool Active = false;
  std::function<void(InteractionObject&)> OnUnlock;

  void Awake() override { Initialize(); }
  void OnEnable() override;

  virtual void Initialize();
  virtual void EnableTrigger(bool enable);
  virtual void Enable(bool enable);
  virtual void SetUnlocked(bool isUnlocked);
  virtual void SetActive(bool isActive);
  virtual void InteractionEnter(BaseController& controller);
  virtual void InteractionExit(BaseController& controller);
  virtual void InteractionStay(BaseController& controller);
  virtual void Unlock();
  // Whether the station is used on its pad, which then stays once it is unlocked (true of every
  // station of the game; the base alone shows its pad only for buying).
  virtual bool UsedOnPad() const { return false; }

  void SetTriggerDescriptionText(std::string_view value);
  void SetTriggerDescriptionIcon(std::shared_ptr<engine::Sprite> value);
  void SetBaseUnlockPrice(int value) { baseUnlockPrice = value; }
  void SetUnlockPrice(int value) { unlockPrice = value; }
  int UnlockPrice() const { return unlockPrice; }
  int BaseUnlockPrice() const { return baseUnlockPrice; }
  // A purchase kept in the level's save: a bought station stands unlocked (without the unlock
  // show), a partly paid one asks only for the rest.
  void RestorePurchase(bool unlocked, int paid);
  bool IsInitilized() const { return isInitilized; }
  void UnlockTriggerStay(BaseController& controller);
  void UpdateHaptic();
  void UnlockAnimation();

 protected:
  bool isInitilized = false;
  int baseUnlockPrice = 0;
  int unlockPrice = 0;
  float removeDelay = 0.1f;
  int removeSteps = 0;  // physics steps since the last coin or item
  float hapticDelay = 0.075f;
  float hapticTime = 0;

  // Called once per physics step while a character stays: true every `removeDelay` seconds, counted
  // in whole steps (a sum of float steps falls short of 0.1 s after five and would wait a sixth).
  bool RemoveStepDue();
  // The station's label: its text and the icon of the configuration's sprite set. While the
  // station is locked its pad shows the coin, the price still to pay and the share paid as a fill.
  void SetLabel(std::string_view text, std::string SpritesDataSO::*icon);
  void ShowLabel();
  // The configuration's icon of this station kind, for the fill dialog (none without configuration).
  const engine::Sprite* Icon(std::string SpritesDataSO::*icon) const;
  // Where items fly to and from: the visual, or the station itself without one.
  engine::Transform& VisualOrSelf() { return visual ? *visual : transform(); }

 private:
  engine::Tween unlockTween;
  bool enterHeld = false;  // a character stepped on the pad during the intro
  std::string labelText;
  std::string SpritesDataSO::*labelIcon = nullptr;
};

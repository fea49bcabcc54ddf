#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/transform.h"

class BaseController;
class InteractionTrigger;

// Base of every station: a place on the ground where the player stops to do something. A locked
// station is bought with money first.
class InteractionObject : public engine::Component {
 public:
  engine::Transform* visual = nullptr;
  InteractionTrigger* trigger = nullptr;
  bool Unlocked = true;
  bool Active = false;
  std::function<void(InteractionObject&)> OnUnlock;

  virtual void Initialize();
  virtual void EnableTrigger(bool enable);
  virtual void Enable(bool enable);
  virtual void SetUnlocked(bool isUnlocked);
  virtual void SetActive(bool isActive);
  virtual void InteractionEnter(BaseController& controller) {}
  virtual void InteractionExit(BaseController& controller) {}
  virtual void InteractionStay(BaseController& controller) {}
  virtual void Unlock();

  void SetBaseUnlockPrice(int value) { baseUnlockPrice = value; }
  void SetUnlockPrice(int value) { unlockPrice = value; }
  int UnlockPrice() const { return unlockPrice; }

 protected:
  bool isInitilized = false;
  int baseUnlockPrice = 0;
  int unlockPrice = 0;
};

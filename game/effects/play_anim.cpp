/*
 * Hands the variant number to the object's animator, if it has one.
 */
#include "game/effects/play_anim.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"

void PlayAnim::Start() {
  an = gameObject().GetComponent<engine::Animator>();
  if (an) an->SetInteger("anim", type);
}

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/core/level_intro.h"
#include "game/pools/pool_controller.h"
#include "game/widgets/ui_dialogue.h"

namespace {

constexpr int kNobody = 0;
constexpr int kSpeakerA = 1;
constexpr int kSpeakerB = 2;
constexpr int kFailuresToEnd = 2;
// Screen pixels within which the two speakers count as one above the other: the bubbles keep their
// lean, so they do not flip from side to side.
constexpr float kSameColumn = 4;

UISystem::UIDialogue* TakeBubble() {
  PoolSystem::PoolController* pools = PoolSystem::PoolController::Instance();
  UISystem::UIDialogue* bubble = pools ? pools->GetCharacterDialog() : nullptr;
  if (bubble) bubble->Initialize();
  return bubble;
}

void ReturnBubble(UISystem::UIDialogue*& bubble) {
  if (!bubble) return;
  bubble->Close();
  bubble->Return();
  bubble = nullptr;
}

void Say(UISystem::UIDialogue* bubble, const std::string& quote) {
  if (!bubble) return;
  bubble->SetText(quote);
  bubble->Open();
}

// Above the speaker's head, leaning away from the one they talk to, so it covers neither.
void Place(UISystem::UIDialogue* bubble, const engine::Transform* speaker, const engine::Transform* other,
           glm::vec3 offset) {
  if (!bubble || !speaker) return;
  bubble->transform().SetPosition(speaker->position() + offset);
  const engine::Camera* camera = engine::Camera::main();
  if (!camera || !other) return;
  const float apart =
      camera->WorldToScreenPoint(speaker->position()).x - camera->WorldToScreenPoint(other->position()).x;
  if (std::abs(apart) > kSameColumn) bubble->Lean(apart > 0 ? 1.0f : -1.0f);
}

}  // namespace

void LevelIntro::Dialogue::Start() {
  isActive = true;
  dialogueA = TakeBubble();
  dialogueB = TakeBubble();
  nextQuoter = kSpeakerA;
}

void LevelIntro::Dialogue::Stop() {
  isActive = false;
  ReturnBubble(dialogueA);
  ReturnBubble(dialogueB);
}

void LevelIntro::Dialogue::Update() {
  if (!isActive) return;
  Place(dialogueA, actorA, actorB, offset);
  Place(dialogueB, actorB, actorA, offset);
  const float deltaTime = engine::Time::deltaTime();
  delay += deltaTime;
  if (delay < quoteDelay) return;
  if (nextQuoter == kSpeakerA || currentQuoter == kSpeakerA) SpeakerA(deltaTime);
  SpeakerB(deltaTime);
  if (failCount >= kFailuresToEnd) Stop();
}

// A's line closes when its time is up; on A's turn the next line opens, or the turn passes to B.
void LevelIntro::Dialogue::SpeakerA(float deltaTime) {
  if (currentQuoter == kSpeakerA) {
    if (time >= quoteTime) {
      if (dialogueA) dialogueA->Close();
      time = 0;
      nextQuoter = kSpeakerB;
      ++indexA;
    }
    time += deltaTime;
    return;
  }
  if (indexA < static_cast<int>(actorAQuotes.size())) {
    Say(dialogueA, actorAQuotes[static_cast<std::size_t>(indexA)]);
    currentQuoter = kSpeakerA;
    return;
  }
  ++failCount;
  currentQuoter = kNobody;
  nextQuoter = kSpeakerB;
}

// B answers in the frame A's line closes; when B's line closes, A speaks again the frame after.
void LevelIntro::Dialogue::SpeakerB(float deltaTime) {
  if (nextQuoter == kSpeakerB && currentQuoter != kSpeakerB) {
    if (indexB < static_cast<int>(actorBQuotes.size())) {
      Say(dialogueB, actorBQuotes[static_cast<std::size_t>(indexB)]);
      currentQuoter = kSpeakerB;
    } else {
      ++failCount;
      currentQuoter = kNobody;
      nextQuoter = kSpeakerA;
    }
    return;
  }
  if (currentQuoter != kSpeakerB) return;
  if (time >= quoteTime) {
    if (dialogueB) dialogueB->Close();
    time = 0;
    nextQuoter = kSpeakerA;
    ++indexB;
  }
  time += deltaTime;
}

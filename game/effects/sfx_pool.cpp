#include "game/effects/sfx_pool.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/effects/audio_object.h"

namespace {

constexpr float kMaxPitch = 3;
constexpr const char* kFreeName = "Free SFX";

std::size_t Slot(SFXType type) { return static_cast<std::size_t>(type); }
// A negative value turns into a huge unsigned slot, so this one comparison rejects values on both
// sides of the range.
bool Known(SFXType type) { return Slot(type) < static_cast<std::size_t>(kSFXTypeCount); }

}  // namespace

engine::Ref<SFXPool> SFXPool::_Instance;

SFXPool* SFXPool::StaticInstance() { return _Instance.Get(); }

SFXPool* SFXPool::Instance() {
  // The scene is searched only when the cached reference yields nothing, for example when a sound
  // is asked for before Awake has run.
  if (SFXPool* cached = _Instance.Get()) return cached;
  engine::Engine* current = engine::Engine::CurrentOrNull();
  _Instance = current ? current->scene().FindFirstObjectOfType<SFXPool>() : nullptr;
  return _Instance.Get();
}

void SFXPool::Awake() {
  _Instance = this;
  Init();
}

void SFXPool::Init() {
  for (const SFXData::SFXDBEntry& entry : SFXData.Entries) {
    const std::optional<SFXType> type = ParseSFXType(entry.Name);
    if (!type) {
      engine::Log::Error("Error! Failed to parse {}as SFXType !", entry.Name);
      return;
    }
    // A later entry with the same name replaces the earlier one.
    sfxInstances[Slot(*type)] = SFXInstance{entry.AudioClip, *type, entry.Volume, entry.Pitch};
  }
  audioQueue.clear();
  audioList.clear();
  // At least four players are made, whatever poolSize says; the default of 32 reserves room for 64
  // before the lists have to grow.
  const int count = std::max(4, poolSize);
  audioQueue.reserve(static_cast<std::size_t>(count) * 2);
  audioList.reserve(static_cast<std::size_t>(count) * 2);
  playingSounds.reserve(static_cast<std::size_t>(count) * 2);
  for (auto& playing : audioObjectsData) playing.reserve(static_cast<std::size_t>(maxSoundsPlaying) + 1);
  for (int i = 0; i < count; ++i) InstantiateAudioObject(i);
  _initialized = true;
}

void SFXPool::InstantiateAudioObject(int /*index*/) {
  engine::GameObject& object = audioObjectPrefab ? scene().Instantiate(*audioObjectPrefab, &transform())
                                                 : scene().CreateObject(kFreeName, &transform());
  object.SetName(kFreeName);
  object.transform().SetLocalPosition(glm::vec3(0));
  AudioObject* audio = object.GetComponent<AudioObject>();
  if (!audio) audio = &object.AddComponent<AudioObject>();
  object.SetActive(false);
  audioQueue.push_back(audio);
  audioList.push_back(audio);
}

const SFXPool::SFXInstance* SFXPool::GetSFX(SFXType type) const {
  // Null covers both a value outside the enum and a kind the sound list has no entry for.
  if (!Known(type) || !sfxInstances[Slot(type)]) return nullptr;
  return &*sfxInstances[Slot(type)];
}

int SFXPool::playingCount(SFXType type) const {
  return Known(type) ? static_cast<int>(audioObjectsData[Slot(type)].size()) : 0;
}

std::optional<float> SFXPool::currentPitch(SFXType type) const {
  return Known(type) ? audioObjectsPitch[Slot(type)] : std::nullopt;
}

AudioObject* SFXPool::PlaySFX(SFXType type, bool loopedSound) {
  SFXPool* pool = Instance();
  return pool ? pool->Play(type, loopedSound) : nullptr;
}

AudioObject* SFXPool::Play(SFXType type, bool loopedSound) {
  if (audioQueue.empty()) InstantiateAudioObject(static_cast<int>(audioList.size()));
  const SFXInstance* kind = GetSFX(type);
  if (!kind || !kind->Clip) {
    engine::Log::Error("AudioPlayer : PlaySound : Failed : {}", ToString(type));
    return nullptr;
  }
  std::vector<AudioObject*>& playing = audioObjectsData[Slot(type)];
  if (static_cast<int>(playing.size()) >= maxSoundsPlaying) playing.front()->Stop();
  if (audioQueue.empty()) InstantiateAudioObject(static_cast<int>(audioList.size()));
  AudioObject* audio = audioQueue.front();
  audioQueue.erase(audioQueue.begin());
  // A sound parented to another object may go on after the pool.
  audio->OnPlayFinished = [pool = engine::Ref(this)](AudioObject& finished) {
    if (pool) pool->ReturnAudioObject(finished);
  };
  float pitch = 1;
  std::optional<float>& recorded = audioObjectsPitch[Slot(type)];
  if (kind->Pitch > 0) {
    if (recorded) pitch = std::min(*recorded + kind->Pitch, kMaxPitch);
    audio->SetPitch(pitch);
  }
  audio->gameObject().SetActive(true);
  audio->SetVolume(kind->Volume);
  audio->SetLoop(loopedSound);
  audio->SetAudioMixerGroup(soundMixerGroup);
  audio->SetAudioClip(kind->Clip);
  audio->sfxType = type;
  audio->gameObject().SetName(ToString(type));
  audio->Play(false);
  playingSounds.push_back(audio);
  playing.push_back(audio);
  recorded = pitch;
  return audio;
}

AudioObject* SFXPool::PlaySFXPositioned(SFXType type, glm::vec3 position, bool loopSound, float distance) {
  AudioObject* audio = PlaySFX(type, loopSound);
  if (!audio) return nullptr;
  audio->transform().SetPosition(position);
  // The spatial settings made here last for one play; ReturnAudioObject resets them for the next
  // user.
  audio->SetSpatialBlend(1);
  audio->SetSpread(360);
  audio->SetMaxDistance(distance);
  return audio;
}

AudioObject* SFXPool::PlaySFXParented(SFXType type, engine::Transform* parent, bool loopSound, float distance) {
  AudioObject* audio = PlaySFX(type, loopSound);
  // Without a parent the sound still plays, just without a target or spatial settings.
  if (!audio || !parent) return audio;
  audio->SetTarget(*parent);
  audio->SetSpatialBlend(1);
  audio->SetSpread(360);
  audio->SetMaxDistance(distance);
  return audio;
}

AudioObject* SFXPool::PlaySFXDelayed(SFXType type, float delay) {
  SFXPool* pool = Instance();
  return pool ? pool->PlayDelayed(type, delay) : nullptr;
}

AudioObject* SFXPool::PlayDelayed(SFXType type, float delay) {
  // An unknown kind must not index the delay table; Play logs it and returns null.
  if (!Known(type)) return Play(type, false);
  std::optional<float>& last = audioObjectsDelays[Slot(type)];
  const float now = engine::Time::time();
  if (delay > 0) {
    // With a delay of 0.5 and a last play at 10.0, a call at 10.3 returns null and one at 10.5
    // plays. A refused call leaves the recorded time alone, so constant requests cannot push the
    // next play back.
    if (last && *last > 0 && now < *last + delay) return nullptr;
    last = now;
  } else {
    // A delay of 0 or less plays at once and forgets the last time, so the next delayed call is
    // not held back either.
    last.reset();
  }
  return Play(type, false);
}

void SFXPool::ReturnAudioObject(AudioObject& audio) {
  std::erase(playingSounds, &audio);
  if (Known(audio.sfxType)) {
    std::vector<AudioObject*>& playing = audioObjectsData[Slot(audio.sfxType)];
    std::erase(playing, &audio);
    // The pitch climb starts over only when the last playing sound of the kind has ended.
    if (playing.empty()) audioObjectsPitch[Slot(audio.sfxType)].reset();
  }
  audio.gameObject().SetActive(false);
  audio.transform().SetParent(&transform(), false);
  audio.transform().SetLocalPosition(glm::vec3(0));
  audio.SetPitch(1);
  audio.SetSpatialBlend(0);
  audio.SetSpread(0);
  audio.SetMaxDistance(500);
  audio.gameObject().SetName(kFreeName);
  // A player returned twice must not be queued twice, or two sounds would be given the same
  // player.
  if (std::find(audioQueue.begin(), audioQueue.end(), &audio) == audioQueue.end()) audioQueue.push_back(&audio);
}

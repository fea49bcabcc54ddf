// The settings screen: switches and volumes show the saved values, act on the mixer and the
// haptics, are saved at once and come back after a restart.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/ui/switch_toggle.h"
#include "game/ui/ui_settings_screen.h"
#include "tests/game/ui/ui_scene.h"

namespace ui_testing {
namespace {

// Follows a setting along its whole path: from the saved record to the switch or slider, and from
// there to the mixer, the haptics and back to the record. Tests that need a particular record
// write it before Start(), which builds the data manager that loads it. Flip() changes the engine
// toggle on the switch's object, so the tests go through the control and do not set the data
// directly.
class SettingsScreenTest : public UiScene {
 protected:
  UISettingsScreen& Settings() {
    auto* settings = FindInUi<UISettingsScreen>();
    EXPECT_NE(settings, nullptr);
    return *settings;
  }
  static void Flip(SwitchToggle& toggle) {
    engine::Toggle* engineToggle = toggle.gameObject().GetComponent<engine::Toggle>();
    engineToggle->SetIsOn(!engineToggle->isOn());
  }
  engine::AudioSystem& Audio() { return *systems.audio; }
};

TEST_F(SettingsScreenTest, OpeningShowsTheSavedSwitchesAndVolumes) {
  Write("USER_DATA", R"({"sound":false,"music":true,"vibration":false,"soundVolume":0.3,"musicVolume":0.8})");
  Start();
  UISettingsScreen& settings = Settings();
  settings.Open();
  EXPECT_TRUE(settings.isOpen());
  EXPECT_FALSE(settings.soundSwitchToggle->isOn());
  EXPECT_TRUE(settings.musicSwitchToggle->isOn());
  EXPECT_FALSE(settings.hapticSwitchToggle->isOn());
  EXPECT_FLOAT_EQ(settings.soundSlider->value(), 0.3f);
  EXPECT_FLOAT_EQ(settings.musicSlider->value(), 0.8f);
  // Mute and volume are separate bus properties: switching sound off mutes the effects bus, while
  // the slider value is carried by the volume.
  EXPECT_TRUE(Audio().busMute(engine::AudioBus::Effects));
  EXPECT_FALSE(Audio().busMute(engine::AudioBus::Music));
  EXPECT_FLOAT_EQ(Audio().busVolume(engine::AudioBus::Music), 0.8f);
}

TEST_F(SettingsScreenTest, SwitchesMuteTheMixerAndSaveAtOnce) {
  Start();
  UISettingsScreen& settings = Settings();
  settings.Open();
  Flip(*settings.soundSwitchToggle);
  EXPECT_FALSE(data().Sound());
  EXPECT_TRUE(Audio().busMute(engine::AudioBus::Effects));
  Frames(1);  // changed records are written at the end of the frame
  EXPECT_NE(Read("USER_DATA").find(R"("sound":false)"), std::string::npos);
  Flip(*settings.musicSwitchToggle);
  EXPECT_TRUE(Audio().busMute(engine::AudioBus::Music));
  settings.musicSlider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(Audio().busVolume(engine::AudioBus::Music), 0.25f);
  Frames(1);
  EXPECT_NE(Read("USER_DATA").find(R"("musicVolume":0.25)"), std::string::npos);
}

TEST_F(SettingsScreenTest, VibrationOffIsSilentOnIsFeltSoundAndMusicAlwaysTick) {
  Start();
  UISettingsScreen& settings = Settings();
  settings.Open();
  // The order of the cases matters, because each flip inverts the state the previous one left.
  // Vibration starts on, goes off, then on again, and has to be on for the two sound cases to give
  // their tick.
  const struct {
    const char* name;
    SwitchToggle* toggle;
    int lightTicks;
  } cases[] = {{"vibration off", settings.hapticSwitchToggle, 0},
               {"vibration on", settings.hapticSwitchToggle, 1},
               {"sound off", settings.soundSwitchToggle, 1},
               {"sound on", settings.soundSwitchToggle, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing just before the flip leaves only this flip's pulses in the count.
    engine::Haptics::ClearRecentPatterns();
    Flip(*c.toggle);
    EXPECT_EQ(HapticCount(engine::HapticPattern::Light), c.lightTicks);
  }
  EXPECT_TRUE(data().Vibration());
}

TEST_F(SettingsScreenTest, TheCloseCrossAndTheBackdropClose) {
  Start();
  UISettingsScreen& settings = Settings();
  for (engine::Button* closing : {settings.closeButton, settings.backgroundButton}) {
    settings.Open();
    // A second Open() has to leave the screen open; it is no toggle.
    settings.Open();
    EXPECT_TRUE(settings.isOpen());
    closing->onClick.Invoke();
    EXPECT_FALSE(settings.isOpen());
  }
  EXPECT_FALSE(ui->AnyScreenActive());
}

TEST_F(SettingsScreenTest, SettingsSurviveARestart) {
  Start();
  Settings().Open();
  Flip(*Settings().soundSwitchToggle);
  Flip(*Settings().hapticSwitchToggle);
  Settings().soundSlider->SetValue(0.4f);
  Frames(1);
  {
    engine::Engine restarted;
    engine::EngineSystems again = engine::SetUpEngine(restarted);
    BuildGameScene(restarted);
    restarted.Step(1.0f / 60);
    auto* settings = FindInUi<UISettingsScreen>();
    ASSERT_NE(settings, nullptr);
    settings->Open();
    EXPECT_FALSE(settings->soundSwitchToggle->isOn());
    EXPECT_FALSE(settings->hapticSwitchToggle->isOn());
    EXPECT_TRUE(settings->musicSwitchToggle->isOn());
    EXPECT_FLOAT_EQ(settings->soundSlider->value(), 0.4f);
    EXPECT_TRUE(again.audio->busMute(engine::AudioBus::Effects));
    EXPECT_FLOAT_EQ(again.audio->busVolume(engine::AudioBus::Effects), 0.4f);
  }
}

TEST_F(SettingsScreenTest, ADamagedUserRecordKeepsTheDefaultsAndIsLogged) {
  // Text that cannot be parsed counts as no record: switches on, full volume, and a log line
  // naming the record.
  Write("USER_DATA", "{ not json");
  Start();
  Settings().Open();
  EXPECT_TRUE(Settings().soundSwitchToggle->isOn());
  EXPECT_TRUE(Settings().musicSwitchToggle->isOn());
  EXPECT_TRUE(Settings().hapticSwitchToggle->isOn());
  EXPECT_FLOAT_EQ(Settings().soundSlider->value(), 1.0f);
  EXPECT_FALSE(Audio().busMute(engine::AudioBus::Effects));
  EXPECT_TRUE(engine::Log::Contains("USER_DATA"));
}

TEST_F(SettingsScreenTest, AVolumeOutsideZeroToOneInTheRecordReachesTheMixerInRange) {
  // Each volume goes to the nearer end of the range: 7 becomes 1 and -2 becomes 0.
  Write("USER_DATA", R"({"soundVolume":7,"musicVolume":-2})");
  Start();
  EXPECT_FLOAT_EQ(Audio().busVolume(engine::AudioBus::Effects), 1.0f);
  EXPECT_FLOAT_EQ(Audio().busVolume(engine::AudioBus::Music), 0.0f);
}

}  // namespace
}  // namespace ui_testing

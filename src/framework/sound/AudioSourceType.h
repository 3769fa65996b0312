#pragma once

#include "framework/base/Names.h"

namespace kerbside {
namespace KQBaseCore {

// Every sound. A name is its event on the dispatcher and its clip under "Sounds/"; those with "bgm_" are music.
KERBSIDE_NAMED_ENUM(AudioSourceType, bgm_garbage2, sound_btnclick2, sound_jumpout, sound_levelup, sound_earn,
                    sound_shop, sound_pay, sound_dia_shop, sound_map, sound_gold, sound_dia, sound_skin_in,
                    sound_skin_car, sound_skin_lock, sound_skin_use, sound_lhj_in, sound_lhj_button, sound_lhj_roll,
                    sound_lhj_car, sound_lhj_none, sound_lhj_gold, sound_lhj_dia, sound_back, sound_logo_out,
                    sound_cam_roll, sound_cam_build, sound_setting, bgm_gg_part1, bgm_gg_part2, sound_gg_finger,
                    sound_gg_text, sound_gg_next, sound_yasuo1, sound_yasuo2, sound_yanmai1, sound_yanmai2, sound_fire1,
                    sound_fire2_1, sound_fire2_2);

/// Plays a sound or a music by dispatching its name: `DispatchSound(AudioSourceType::sound_earn)`.
void DispatchSound(AudioSourceType type);

}  // namespace KQBaseCore

using KQBaseCore::AudioSourceType;
using KQBaseCore::DispatchSound;

}  // namespace kerbside

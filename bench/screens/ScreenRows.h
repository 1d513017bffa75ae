// The screens the frame benchmark measures: each reached by playing a tour script
// (tests/tours) up to one of its screenshots, where the screen stands in a typical busy state.
// A new screen joins by adding its row.
#pragma once

#include <array>

namespace bench {

struct ScreenRow {
  const char* name;  // benchmark and table name
  const char* tour;  // tests/tours/<tour>.txt
  const char* shot;  // the screenshot line the tour is played up to
};

inline constexpr std::array<ScreenRow, 17> kScreenRows{{
    {"home", "home", "home.png"},
    {"mini_game_list", "home", "minigame-list.png"},
    {"activity_picker", "home", "picker.png"},
    {"care", "care", "care.png"},
    {"care_drop_down", "care", "care-dropdown.png"},
    {"tool_shop", "care", "care-shop.png"},
    {"doctor", "doctor", "doctor.png"},
    {"doctor_stethoscope", "doctor", "stethoscope.png"},
    {"dress_up", "dressup", "dressed.png"},
    {"portrait", "portrait", "portrait-painted.png"},
    {"finished_picture", "portrait", "finished.png"},
    {"falling_game", "falldown", "falldown-rolling.png"},
    {"sum_game", "sumon", "sumon-taps.png"},
    {"bicycle_game", "bicycle", "racing.png"},
    {"bubble_game", "balloon", "shooting.png"},
    {"jumping_game", "pig", "hopping.png"},
    {"jelly_game", "jelly", "shooting.png"},
}};

}  // namespace bench

cmake_minimum_required(VERSION 3.25)
# Fails when a folder of the game includes a folder above it. The layers, top first:
#
#   startup
#   app
#   screens > bonus > rewards > loot > market > boss > vehicle > opponents > camera
#   ui, services          (side by side: neither includes the other)
#   config > save > generated > sync > util
#
# A folder may include its own files and those of any folder below it. The one way up is
# a gameplay or screen file reaching the service root and the level flow it hands out
# (app/g.h, the game loop, the session, its level) or the app's static facades (the game
# settings and the player's progress); each such include is listed below by file, so a
# new one is a decision someone makes on purpose. The engine never includes the game.
# Arguments: SOURCE_DIR (the project's top folder).

set(layers
  "startup"
  "app"
  "screens" "bonus" "rewards" "loot" "market" "boss" "vehicle" "opponents" "camera"
  "ui|services"
  "config" "save" "generated" "sync" "util")

set(allowed_reaches
  rewards/chests_window.cpp:app/g.h
  rewards/daily_window.cpp:app/g.h
  rewards/offline_window.cpp:app/g.h
  rewards/reward_room_exit.cpp:app/g.h
  screens/screen_components.cpp:app/g.h
  screens/test_play_window.cpp:app/g.h
  camera/camera_controller.cpp:app/g.h
  loot/coins_counter_window.cpp:app/g.h
  loot/coins_counter_window.cpp:app/game_loop.h
  loot/coins_counter_window.cpp:app/session.h
  loot/loot_coin.cpp:app/g.h
  loot/loot_coin.cpp:app/session.h
  loot/loot_spawner.cpp:app/g.h
  loot/loot_spawner.cpp:app/session.h
  loot/money.cpp:app/session.h
  market/base_market_section_ui.cpp:app/g.h
  market/base_shop.cpp:app/g.h
  market/buffs.cpp:app/game_settings.h
  market/inventory.cpp:app/g.h
  market/market.cpp:app/g.h
  opponents/nickname_generator.cpp:app/game_settings.h
  opponents/race_leader_presenter.cpp:app/opponent_level.h
  rewards/level_reward_progression.cpp:app/g.h
  rewards/level_reward_section.cpp:app/g.h
  rewards/level_reward_section.cpp:app/player_progress.h
  rewards/time_rewards.cpp:app/g.h
  screens/buff_presenter.cpp:app/g.h
  screens/buff_presenter.cpp:app/game_settings.h
  screens/level_progress_window.cpp:app/g.h
  screens/level_progress_window.cpp:app/game_loop.h
  screens/level_progress_window.cpp:app/opponent_level.h
  screens/level_progress_window.cpp:app/player_progress.h
  screens/level_progress_window.cpp:app/session.h
  screens/lose_window.cpp:app/g.h
  screens/lose_window.cpp:app/game_loop.h
  screens/main_window.cpp:app/equipped_skin.h
  screens/main_window.cpp:app/g.h
  screens/main_window.cpp:app/game_loop.h
  screens/main_window.cpp:app/session.h
  screens/settings_window.cpp:app/game_settings.h
  screens/tutorial_window.cpp:app/game_settings.h
  screens/tutorial_window.cpp:app/player_progress.h
  screens/tutorial_window.h:app/level_settings.h
  screens/win_window.cpp:app/buff_effects.h
  screens/win_window.cpp:app/g.h
  screens/win_window.cpp:app/level.h
  screens/win_window.cpp:app/game_loop.h
  screens/win_window.cpp:app/session.h
  vehicle/win_or_lose.cpp:app/g.h
  vehicle/win_or_lose.cpp:app/game_loop.h
  vehicle/win_or_lose.cpp:app/opponent_level.h
  vehicle/win_or_lose.cpp:app/session.h)

# rank_<folder>: its layer's index from the top.
set(rank 0)
foreach(layer IN LISTS layers)
  string(REPLACE "|" ";" folders "${layer}")
  foreach(folder IN LISTS folders)
    set(rank_${folder} ${rank})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

set(problems)
set(used_reaches)
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" from "${source}")
  if(NOT DEFINED rank_${from})
    list(APPEND problems "src/${from}/ is in no layer: add it to the layers of tests/layering/include_order.cmake")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/src/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" target "${line}")
    string(REGEX MATCH "^[^/]+" to "${target}")
    if(to STREQUAL from OR NOT DEFINED rank_${to})
      continue()  # its own folder, the engine or a file beside it
    endif()
    if(rank_${to} GREATER rank_${from})
      continue()  # a folder below
    endif()
    if("${source}:${target}" IN_LIST allowed_reaches)
      list(APPEND used_reaches "${source}:${target}")
      continue()
    endif()
    if(rank_${to} EQUAL rank_${from})
      list(APPEND problems "src/${source} includes \"${target}\": ${from}/ and ${to}/ sit side by side")
    else()
      list(APPEND problems "src/${source} includes \"${target}\": ${to}/ is above ${from}/")
    endif()
  endforeach()
endforeach()

# A listed reach that no longer exists is taken off the list, so the list stays true.
foreach(reach IN LISTS allowed_reaches)
  if(NOT reach IN_LIST used_reaches)
    list(APPEND problems "the allowed reach ${reach} is gone: take it off the list")
  endif()
endforeach()

file(GLOB_RECURSE engine_files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/engine/*.h ${SOURCE_DIR}/engine/*.cpp)
foreach(source IN LISTS engine_files)
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" target "${line}")
    string(REGEX MATCH "^[^/]+" to "${target}")
    if(DEFINED rank_${to} AND EXISTS ${SOURCE_DIR}/src/${target})
      list(APPEND problems "${source} includes \"${target}\": the engine never includes the game")
    endif()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " listed)
  message(FATAL_ERROR "Include order broken:\n  ${listed}\n"
    "Move the code to the right layer or hand it what it needs; see docs/ARCHITECTURE.md.")
endif()
message(STATUS "include order holds across ${rank} layers")

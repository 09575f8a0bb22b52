// The moments at which the game asks for an interstitial, as VQGameRuntime::TryShowAd and the analytics name them.
#pragma once

namespace VQAdPlacement {

inline constexpr char kCollectBonus[] = "collect_bonus";
inline constexpr char kEndLevel[] = "end_level";
inline constexpr char kForeground[] = "foreground";
inline constexpr char kGameStart[] = "game_start";
inline constexpr char kNewLevel[] = "new_level";
inline constexpr char kReplayLevel[] = "replay_level";
inline constexpr char kWinningDeal[] = "winning_deal";

}  // namespace VQAdPlacement

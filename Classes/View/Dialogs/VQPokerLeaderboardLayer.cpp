/*
 * Fills the leaderboard whenever the dialog is entered. onEnter picks the Vegas records or the
 * standard ones, and FillRow writes place, score and time into the parts of a row, which PartOf
 * looks up by name.
 */
#include "Classes/View/Dialogs/VQPokerLeaderboardLayer.h"

#include "Classes/BrushCore/Player/VQSetting.h"
#include "Classes/BrushCore/Player/VQUserData.h"
#include "Classes/BrushCore/Runtime/Assert.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/BrushCore/Runtime/VQUtil.h"
#include "Classes/Platform/VQVersionConfig.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "libKelSDK/core/KelString.h"

namespace {

// A part of another type is cast to null, so the check reports it with the same complaint before
// it can be dereferenced.
template <class T>
T& PartOf(const VQCCBAnimNode& row, const char* name, const char* complaint) {
    auto* part = dynamic_cast<T*>(row.GetNodeHelper().TryGetVar(name));
    VQ_CHECK(part, "%s", complaint);
    return *part;
}

// `record` is null for a place that nobody has taken.
void FillRow(VQCCBAnimNode& row, size_t place, const RECORD* record, bool vegas) {
    row.setVisible(true);
    PartOf<engine::Sprite>(row, "Icon", "load leaderboard icon item failed")
        .setImage(FormatStr("%d.png", static_cast<int>(place)));
    PartOf<engine::Label>(row, "Score", "load leaderboard score item failed")
        .setText(record ? ScoreToString(static_cast<int32_t>(record->score), vegas) : "---");
    PartOf<engine::Label>(row, "Time", "load leaderboard time item failed")
        .setText(record ? record->recordTime : "--:--");
}

}  // namespace

void VQPokerLeaderboardLayer::Bind(VQBindings& bind) {
    bind.Members("Item%d", m_rows, 0);
    bind.Tap("TapDone", &VQPokerLeaderboardLayer::TapDone);
    bind.BackKey(&VQPokerLeaderboardLayer::TapDone);
}

void VQPokerLeaderboardLayer::onEnter() {
    VQGameRuntime& runtime = *VQGameRuntime::GetInstance();
    // The fair classic version disregards the saved vegas flag. This one value picks both the list
    // and the score format, so the two always agree.
    const bool vegas = !isGameVersionFairClassic() && runtime.GetSetting()->vegas;
    const auto& records = vegas ? runtime.GetUserData()->GetVegasRecords() : runtime.GetUserData()->GetRecords();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        // Places count from 1, so row 0 shows 1.png. With 3 records, rows 0 to 2 are filled and
        // rows 3 to 6 get null.
        FillRow(*m_rows[i], i + 1, i < records.size() ? &records[i] : nullptr, vegas);
    }
}

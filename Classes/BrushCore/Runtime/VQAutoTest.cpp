/*
 * Gathers frame time and triggers one dialog step per interval.
 */
#include "Classes/BrushCore/Runtime/VQAutoTest.h"

#include "Classes/View/Framework/VQCCBDialog.h"

void VQAutoTest::Update(float dt) {
    constexpr float kStepSeconds = 0.5F;
    m_elapsed += dt;
    if (m_elapsed < kStepSeconds) return;
    // Starting from zero means a two-second frame yields one step, not four.
    m_elapsed = 0;
    if (const auto dialog = VQCCBDialog::GetTopDialog()) dialog->AutoTest();
}

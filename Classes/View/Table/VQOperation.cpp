/*
 * Puts a tip in front of a button's work: while the tip layer reports that it showed one, neither
 * the action nor its log record happens.
 */
#include "Classes/View/Table/VQOperation.h"

#include "Classes/Analytics/KelAppEvents.h"
#include "Classes/BrushCore/Runtime/VQGameRuntime.h"
#include "Classes/View/Dialogs/VQHelpTextLayer.h"

void LogOperation(const char* operation) {
    VQGameRuntime::GetInstance()->LogEvent(KelOperationAppEvent(operation));
}

void TipOrOperate(const engine::Node& button, const char* tipKey, const char* operation,
                  const std::function<void()>& action) {
    if (VQHelpTextLayer::Show(tipKey, button)) return;
    action();
    LogOperation(operation);
}

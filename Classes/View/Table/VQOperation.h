// What the buttons of the basic table's bar and game menu share: a tip at first, and an analytics record after that.
#pragma once

#include <functional>

namespace engine {
class Node;
}

void LogOperation(const char* operation);
// The first press of `button` only shows its tip; a later one runs `action` and logs `operation`.
void TipOrOperate(const engine::Node& button, const char* tipKey, const char* operation,
                  const std::function<void()>& action);

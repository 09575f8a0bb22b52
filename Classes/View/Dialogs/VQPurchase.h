// Buying for money: asks the store under the waiting layer, and credits the goods once, when the store reports success.
#pragma once

#include <functional>

namespace engine {
class Node;
}
struct SHOP_OFFER_ENTRY;
class StarterPackEntry;

// The goods reach the profile and the counters whatever has become of the dialog that sold them. While the waiting
// layer is up, a further purchase is ignored.
class VQPurchase {
public:
    // Runs after the goods were credited, and not at all otherwise. A dialog wraps it in WhileOpen().
    using Bought = std::function<void()>;

    // Chips, gold or the bonus upgrade. Icons fly to the counters from where `from` stands now.
    static void Buy(const SHOP_OFFER_ENTRY& offer, const engine::Node& from, Bought bought = {});
    static void Buy(const StarterPackEntry& pack, const engine::Node& from, Bought bought = {});
};

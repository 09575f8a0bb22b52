// What the cards do when a round is won.
#pragma once

class VQGameLayerBase;

// Each returns the seconds that the table waits for it, which is 0 without a table or a card to show.
class VQWinAnimation {
public:
    // One of the two, by the toss of a coin.
    static float Draw(VQGameLayerBase* layer);
    static float DrawCircle(VQGameLayerBase* layer);
    static float DrawSpiral(VQGameLayerBase* layer);
};

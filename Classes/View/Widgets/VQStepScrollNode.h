// Carousels that move by exactly one page a swipe. A page is as large as the carousel, and clipped to it.
#pragma once

#include <functional>

#include "engine/graphics/ClippingNode.h"

// Its pages stand side by side.
class VQStepScrollNode : public engine::ClippingNode {
public:
    VQStepScrollNode();

    // Appends a page, placed by its centre.
    virtual void addStepItem(engine::Handle<engine::Node> page);
    // Jumps to a page.
    virtual void InitShow(int index);
    // Slides by that many pages, as far as there are any.
    virtual void DeltaIndex(int delta);
    // Where the container stands when it shows that page.
    virtual engine::Vec2 GetTargetPosition(int index) const;
    virtual void TouchMove(engine::Vec2 drag);

    int GetCount() const { return static_cast<int>(m_pages.size()); }
    // Null when there is no such page.
    engine::Node* GetPage(int index) const { return index >= 0 && index < GetCount() ? m_pages[index].get() : nullptr; }
    // -1 until a page has been chosen.
    int GetIndex() const { return m_index; }
    void SetChangeCallback(std::function<void()> callback) { m_onChange = std::move(callback); }
    engine::Rect getViewRect() const { return worldBounds(); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;

protected:
    // The direction in which the pages follow each other.
    virtual engine::Vec2 Axis() const { return {1, 0}; }
    void onResized() override;

private:
    int Clamp(int index) const;
    void PlacePages();
    void Notify();

    engine::Handle<engine::Node> m_container;
    std::vector<engine::Handle<engine::Node>> m_pages;
    int m_index = -1;
    std::function<void()> m_onChange;
};

// Its pages stand on top of each other, the first at the bottom.
class VQStepScrollHNode : public VQStepScrollNode {
protected:
    engine::Vec2 Axis() const override { return {0, 1}; }
};

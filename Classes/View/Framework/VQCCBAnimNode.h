// The base of widgets and effects that are built from a layout of their own.
#pragma once

#include "Classes/View/Framework/VQLayoutOwner.h"

class VQCCBAnimNode : public engine::Node, public VQLayoutOwner {
public:
    // ".ccbi" may be left out. A layout with another kind of root ends the process.
    static engine::Handle<VQCCBAnimNode> Create(const std::string& path);
    // From the pool. With `removeOnComplete` it leaves its parent as soon as a timeline completes.
    static engine::Handle<VQCCBAnimNode> CreateWithCache(const std::string& path, bool removeOnComplete);

    VQCCBAnimNode();

    void SetLabelText(const std::string& name, const std::string& text) { GetNodeHelper().SetLabelText(name, text); }
    virtual void onAnimComplete();

protected:
    // A widget takes taps when the dialog around it does.
    bool AcceptsTaps() const override;
    // Adds the keyframe "onRemoveSelf".
    std::function<void()> DefaultCallback(const std::string& name) override;

private:
    bool m_removeOnComplete = false;
};

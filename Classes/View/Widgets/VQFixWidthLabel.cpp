/*
 * Text goes to the label child first and its resulting size is then copied to this node. Without a
 * label, setString logs a warning and changes nothing.
 */
#include "Classes/View/Widgets/VQFixWidthLabel.h"

#include "libKelSDK/core/KelLog.h"

void VQFixWidthLabel::setString(const std::string& text, int width) {
    if (m_label) m_label->setSize({static_cast<float>(width), 0});
    setString(text);
}

void VQFixWidthLabel::setString(const std::string& text) {
    if (!m_label) {
        KelLog("Warning: fix width label find no ttf label as child!");
        return;
    }
    m_label->setText(text);
    setSize(m_label->size());
}

void VQFixWidthLabel::addChild(engine::Handle<Node> child) {
    if (const auto label = child.as<engine::Label>()) m_label = label;
    Node::addChild(std::move(child));
}

// The hidden box for texts no window shows.
#include "platform/TextEngine.h"

#include "platform/DocumentBox.h"

TextEngine::TextEngine() = default;
TextEngine::~TextEngine() = default;

DocumentBox& TextEngine::box() {
    if (!m_box) {
        m_box = std::make_unique<DocumentBox>();
        m_box->setAttribute(Qt::WA_DontShowOnScreen);
    }
    return *m_box;
}

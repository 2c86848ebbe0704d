// The hidden box that reads and edits the texts no window shows: find and replace, saving and
// converting work on any document without giving each one a widget of its own.
#pragma once

#include <memory>

class DocumentBox;

class TextEngine {
  public:
    TextEngine();
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    // Made on first use: a program that never edits a hidden text never builds it.
    DocumentBox& box();

  private:
    std::unique_ptr<DocumentBox> m_box;
};

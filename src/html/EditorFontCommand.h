// Format > Font: one font for every document and the find panel's boxes.
#pragma once

class QMenu;
class Shell;

// Asks for the font, stores it in the seven font settings and restyles every open document
// without marking any of them unsaved.
void applyEditorFont(Shell& shell);
void addEditorFontItem(QMenu* menu, Shell& shell);

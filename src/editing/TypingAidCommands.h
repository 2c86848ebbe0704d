// View > Close Tags Automatically and Complete While Typing, kept in the settings; the typing
// aids of every document's box, and Ctrl+Space.
#pragma once

#include "documents/OptionItems.h"
#include "editing/TypingAids.h"

class TypingAidCommands : public OptionItems {
    Q_OBJECT
  public:
    // Adds the two items to the end of the View menu.
    TypingAidCommands(Shell& shell, QMenu& viewMenu, QObject* parent);

    TypingAidOptions options() const;

  protected:
    bool isOn(SettingKey key) const override;
    void applyTo(Document& document) override;
};

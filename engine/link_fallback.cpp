// When the platform cannot open a link (no mail program, no browser, no store): the game's
// own alert says so and offers the link, or the message to share, on the clipboard.

#include "engine/engine.h"

namespace eng {

namespace {

// All four are pointers to string literals, which live as long as the program, so the struct can
// be copied freely and kept for later.
struct FallbackTexts {
    const char* title;
    const char* message;
    const char* copyButton;
    const char* copied;
};

FallbackTexts textsFor(LinkKind kind) {
    switch (kind) {
    case LinkKind::Mail:
        return {"No Mail Program",
                "This computer has no program to send mail. Copy the message, to paste it "
                "where you like?",
                "Copy Message", "The message is on the clipboard."};
    case LinkKind::Sms:
        return {"No Messaging Program",
                "This computer has no program to send text messages. Copy the message, to "
                "paste it where you like?",
                "Copy Message", "The message is on the clipboard."};
    case LinkKind::Store:
        return {"Cannot Open the Store",
                "This computer has no program to open the store's page. Copy the link, to "
                "open it elsewhere?",
                "Copy Link", "The link is on the clipboard."};
    case LinkKind::Web:
    // Kinds without a case of their own share the web texts, so the alert is never left without
    // words.
    default:
        return {"Cannot Open the Guide",
                "This computer has no browser to open the guide. Copy the link, to open it "
                "elsewhere?",
                "Copy Link", "The link is on the clipboard."};
    }
}

} // namespace

void Engine::offerToCopy(LinkKind kind, const std::string& text) {
    const FallbackTexts t = textsFor(kind);
    // The handler keeps its own copies of t and text and so does not depend on this call's locals;
    // it also holds a bare this, so the engine has to outlive the alert.
    showAlert(t.title, t.message, {t.copyButton, "Cancel"}, [this, t, text](int answer) {
        // Buttons are numbered from 1 in the order given: 1 is the copy button, and 2 (Cancel)
        // leaves the clipboard alone.
        if (answer != 1)
            return;
        // If the copy fails, the text itself goes into the second alert, where the player can
        // still read it.
        if (platform().copyToClipboard(text))
            showAlert("Copied", t.copied, {"OK"}, nullptr);
        else
            showAlert("Could Not Copy", "The clipboard cannot be reached. Here it is: " + text,
                      {"OK"}, nullptr);
    });
}

} // namespace eng

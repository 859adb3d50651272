/*
 * Puts a line of text in capitals on a notification row and removes the row after a timed fade.
 * The public setters pass their line to one routine that applies the current language's font, sets
 * the text and starts the timer. The timer starts the fade as a second sequence, waits for as long
 * as the fade lasts and raises a flag, on which the next frame update destroys the object. The
 * capitals come from a hand-written UTF-8 decoder, letter mapping and encoder.
 */
#include "game/items/item_pickup_notification.hpp"

#include <algorithm>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "game/presentation/language_manager_game.hpp"

namespace {

// Waiting and fade add up to the row's lifetime: 1.5 + 0.5 = 2 seconds.
constexpr float kShownSeconds = 1.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kFadedAlpha = 0.1f;

// Maps one code point to one code point, so letters whose capital form needs several, such as ß,
// stay as they are.
char32_t upperCodePoint(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c < 0x80) return c;
    // Latin-1: à to þ but ÷; ÿ
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    // ÿ is handled apart because its capital, U+0178, lies outside Latin-1.
    if (c == 0xFF) return 0x178;
    // Latin Extended-A: pairs, upper case first, with their runs and exceptions
    if (c == 0x131) return U'I';
    if (c == 0x17F) return U'S';
    // In these ranges the lower-case letter is the odd one: U+0101 becomes U+0100. Dotless ı
    // (U+0131) has to be caught earlier, or it would turn into U+0130, the dotted capital.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c % 2 == 1) ? c - 1 : c;
    // Here the parity is reversed: U+013A becomes U+0139. U+0138, U+0149 and U+0178 lie outside
    // both tests and stay unchanged.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 0) ? c - 1 : c;
    // Greek
    if (c == 0x3C2) return 0x3A3;
    // Final sigma is caught before this range, since subtracting 0x20 from it would give U+03A2,
    // which is no letter.
    if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;
    if (c == 0x3AC) return 0x386;
    // Accented vowels have offsets of their own: U+03AD - 0x25 = U+0388.
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    // Cyrillic
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

// Writes one to four bytes, six payload bits in each continuation byte: U+0416 becomes 0xD0 0x96.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string upperCaseText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length; 0 marks a byte that cannot start one, such as a
        // stray continuation byte.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // A sequence cut off by the end of the text counts as invalid, which also keeps the loop
        // below within bounds.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        char32_t c = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            // Example: 0xC3 0xA9 gives (0x03 << 6) | 0x29 = 0xE9, é, which is written back as É,
            // 0xC3 0x89.
            c = (c << 6) | (next & 0x3F);
        }
        if (!valid) {
            // Only one byte is copied before decoding resumes, so a valid character right after a
            // broken one is still recognised.
            out += text[i];
            ++i;
            continue;
        }
        appendUtf8(out, upperCodePoint(c));
        i += static_cast<std::size_t>(length);
    }
    return out;
}

void ItemPickupNotification::SetPickupNotification(const std::string& notification) {
    show("PICKED UP " + upperCaseText(notification));
}

void ItemPickupNotification::SetNotification(const std::string& notification) { show(upperCaseText(notification)); }

void ItemPickupNotification::SetNotificationIcon(const std::string& notification, std::shared_ptr<engine::Sprite> icon) {
    if (engine::Image* image = ItemImage.get()) image->sprite = std::move(icon);
    show(upperCaseText(notification));
}

// With no language manager or no font from it, the text keeps its own font; the timer starts even
// when the row has no text element.
void ItemPickupNotification::show(std::string line) {
    engine::Text* text = ItemText.get();
    if (LanguageManagerGame* language = LanguageManagerGame::instance.get()) {
        if (std::shared_ptr<engine::Font> font = language->GetTextFont(); font && text != nullptr) text->font = font;
    }
    if (text != nullptr) text->text = std::move(line);
    startSequence("fadeAway", fadeAway());
}

engine::Sequence ItemPickupNotification::fadeAway() {
    co_await engine::seconds(kShownSeconds);
    // the fade runs while the row waits out its last half second
    startSequence("fadeTo", fadeTo(kFadedAlpha, kFadeSeconds));
    co_await engine::seconds(kFadeSeconds);
    isFaded = true;
}

engine::Sequence ItemPickupNotification::fadeTo(float alpha, float seconds) {
    // Text and image each fade from their present alpha, so a half-transparent icon does not jump
    // to opaque first.
    const float textFrom = ItemText ? ItemText->color.a : 1.0f;
    const float imageFrom = ItemImage ? ItemImage->color.a : 1.0f;
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        co_await engine::nextFrame();
        elapsed += engine::Time::deltaTime();
        // Capped at 1 so that a long last frame cannot take alpha past the target. Fading from 1
        // to 0.1, 0.25 s of 0.5 s gives t = 0.5 and alpha 0.55.
        const float t = std::min(1.0f, elapsed / seconds);
        // The references are read again after each wait, so a text or image that has gone in the
        // meantime is skipped.
        if (engine::Text* text = ItemText.get()) text->color.a = textFrom + (alpha - textFrom) * t;
        if (engine::Image* image = ItemImage.get()) image->color.a = imageFrom + (alpha - imageFrom) * t;
    }
}

void ItemPickupNotification::onFrame() {
    // The fade stops at alpha 0.1, so it is this removal that takes the row off the screen.
    if (isFaded) gameObject().world().destroy(gameObject());
}

void ItemPickupNotification::describe(engine::TypeInfo<ItemPickupNotification>& t) {
    t.field("ItemText", &ItemPickupNotification::ItemText);
    t.field("ItemImage", &ItemPickupNotification::ItemImage);
    t.field("isFaded", &ItemPickupNotification::isFaded);
    t.method("SetPickupNotification", &ItemPickupNotification::SetPickupNotification);
    t.method("SetNotification", &ItemPickupNotification::SetNotification);
}

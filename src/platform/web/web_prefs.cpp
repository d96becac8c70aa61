#include "platform/web/web_prefs.h"

#include <emscripten.h>

#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace {

// The page's side of these calls is JavaScript, kept as written.
// clang-format off
// The stored item, or null when there is none or storage is refused.
EM_JS(char*, js_prefs_read, (const char* item), {
  Module.mwStorageTrouble = "";
  try {
    const text = window.localStorage.getItem(UTF8ToString(item));
    return text === null ? 0 : allocateUTF8(text);
  } catch (e) {
    Module.mwStorageTrouble = String(e && e.name || e);
    return 0;
  }
});

// Writes the item; an empty string when it was written, else why not.
EM_JS(char*, js_prefs_write, (const char* item, const char* text), {
  try {
    window.localStorage.setItem(UTF8ToString(item), UTF8ToString(text));
    return allocateUTF8("");
  } catch (e) {
    return allocateUTF8(String(e && e.name || e) || "refused");
  }
});

// Why storage could not be read, if it could not ("" otherwise).
EM_JS(char*, js_prefs_read_trouble, (), {
  const why = Module.mwStorageTrouble || "";
  return allocateUTF8(why);
});

// Tells the player, on the page, that nothing of the game is kept.
EM_JS(void, js_storage_notice, (), {
  if (Module.mw && Module.mw.notice) {
    Module.mw.notice("This browser does not keep the game's progress: coins, themes and settings " +
                     "last only until the page is closed.");
  }
});
// clang-format on

std::string TakeText(char* text) {
  if (!text) return {};
  std::string s(text);
  std::free(text);
  return s;
}

}  // namespace

namespace web {

std::string PrefsToJson(const std::map<std::string, engine::Prefs::Value>& values) {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) {
      j[key] = *i;
    } else {
      j[key] = std::get<std::string>(value);
    }
  }
  // Texts that are not valid UTF-8 are kept with replacement characters
  // rather than failing the whole record.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool PrefsFromJson(std::string_view text, std::map<std::string, engine::Prefs::Value>& values) {
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  std::map<std::string, engine::Prefs::Value> read;
  for (const auto& [key, value] : j.items()) {
    if (value.is_number_integer() && value.get<long long>() >= std::numeric_limits<int>::min() &&
        value.get<long long>() <= std::numeric_limits<int>::max()) {
      read[key] = static_cast<int>(value.get<long long>());
    } else if (value.is_string()) {
      read[key] = value.get<std::string>();
    } else {
      return false;
    }
  }
  values = std::move(read);
  return true;
}

WebPrefs::WebPrefs() {
  char* raw = js_prefs_read(kPrefsItem);
  if (!raw) {
    const std::string why = TakeText(js_prefs_read_trouble());
    if (!why.empty()) {
      // Reading is refused: so is writing, for the whole visit.
      reach_ = Reach::Never;
      Refused(why);
    }
    return;
  }
  const std::string text = TakeText(raw);
  std::map<std::string, Value> values;
  if (!PrefsFromJson(text, values)) {
    // Set aside, never deleted: the damaged record stays for a look.
    const std::string aside = std::string(kPrefsItem) + ".damaged";
    const std::string why = TakeText(js_prefs_write(aside.c_str(), text.c_str()));
    engine::Log::Warning("the settings in the browser's storage are damaged; " +
                         (why.empty() ? "set aside as " + aside : "they could not be set aside") +
                         ", the game starts with defaults");
    return;
  }
  stored_ = std::move(values);
  Reload([this](engine::MemoryPrefs& cache) {
    for (const auto& [key, value] : stored_) cache.Set(key, value);
  });
}

bool WebPrefs::Save(bool clear, const frontend::PrefsWrites& writes) {
  std::map<std::string, Value> next = clear ? std::map<std::string, Value>{} : stored_;
  for (const auto& [key, value] : writes) {
    if (value) {
      next.insert_or_assign(key, *value);
    } else {
      next.erase(key);
    }
  }
  const std::string why = TakeText(js_prefs_write(kPrefsItem, PrefsToJson(next).c_str()));
  if (!why.empty()) {
    reach_ = Reach::Later;
    Refused(why);
    return false;
  }
  stored_ = std::move(next);
  return true;
}

bool WebPrefs::Retry() {
  char* raw = js_prefs_read(kPrefsItem);
  std::map<std::string, Value> values;
  if (raw) {
    if (!PrefsFromJson(TakeText(raw), values)) values = stored_;
  } else if (!TakeText(js_prefs_read_trouble()).empty()) {
    return false;
  }
  stored_ = std::move(values);
  Reload([this](engine::MemoryPrefs& cache) {
    for (const auto& [key, value] : stored_) cache.Set(key, value);
  });
  reach_ = Reach::Now;
  return true;
}

void WebPrefs::Refused(const std::string& why) {
  if (told_) return;
  told_ = true;
  engine::Log::Warning("the browser's storage refuses the settings (" + why +
                       "): they are kept in memory for this visit");
  js_storage_notice();
}

}  // namespace web

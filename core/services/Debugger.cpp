#include "core/services/Debugger.h"

#include "engine/Log.h"

namespace game {

// The switch lives in the engine log so engine and game lines follow the same setting.
void Debugger::SetDebug(bool on) { engine::Log::SetDebug(on); }
bool Debugger::isDebug() { return engine::Log::IsDebug(); }
void Debugger::Log(std::string_view msg) { engine::Log::Debug(msg); }
void Debugger::LogWarning(std::string_view msg) { engine::Log::Warning(msg); }
void Debugger::LogError(std::string_view msg) { engine::Log::Error(msg); }

}  // namespace game

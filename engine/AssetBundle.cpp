#include "engine/AssetBundle.h"

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <unordered_map>

namespace engine {

namespace {

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace

struct AssetBundle::Impl {
  // libzip reads lazily from this buffer, so it must outlive the archive and never move.
  std::vector<std::uint8_t> bytes;
  zip_t* archive = nullptr;
  std::vector<std::string> names;
  std::unordered_map<std::string, zip_uint64_t> index;

  ~Impl() {
    if (archive) zip_discard(archive);  // read-only: nothing to write back
  }
};

AssetBundle::AssetBundle(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
AssetBundle::AssetBundle(AssetBundle&& other) noexcept = default;
AssetBundle& AssetBundle::operator=(AssetBundle&& other) noexcept = default;
AssetBundle::~AssetBundle() = default;

std::optional<AssetBundle> AssetBundle::OpenFile(const std::string& path, std::string* error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    SetError(error, "no bundle file at " + path);
    return std::nullopt;
  }
  auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    SetError(error, "cannot read " + path + ": " + ec.message());
    return std::nullopt;
  }
  if (size > kMaxBytes) {
    SetError(error, "bundle " + path + " is larger than the limit");
    return std::nullopt;
  }
  // Read it whole: a later download replacing the file cannot disturb a loaded bundle.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  std::ifstream in(path, std::ios::binary);
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    SetError(error, "cannot read " + path);
    return std::nullopt;
  }
  std::string inner;
  auto bundle = OpenMemory(std::move(bytes), &inner);
  if (!bundle) SetError(error, path + ": " + inner);
  return bundle;
}

std::optional<AssetBundle> AssetBundle::OpenMemory(std::vector<std::uint8_t> bytes,
                                                   std::string* error) {
  // libzip treats a zero-length input as a valid empty archive; for us it is a failed download.
  if (bytes.empty()) {
    SetError(error, "empty data is not a bundle");
    return std::nullopt;
  }
  if (bytes.size() > kMaxBytes) {
    SetError(error, "bundle is larger than the limit");
    return std::nullopt;
  }
  auto impl = std::make_unique<Impl>();
  impl->bytes = std::move(bytes);

  zip_error_t err;
  zip_error_init(&err);
  zip_source_t* src = zip_source_buffer_create(impl->bytes.data(), impl->bytes.size(), 0, &err);
  if (!src) {
    SetError(error, zip_error_strerror(&err));
    zip_error_fini(&err);
    return std::nullopt;
  }
  impl->archive = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err);
  if (!impl->archive) {
    zip_source_free(src);  // not taken over by a failed open
    SetError(error, std::string("not a readable zip archive: ") + zip_error_strerror(&err));
    zip_error_fini(&err);
    return std::nullopt;
  }
  zip_error_fini(&err);

  zip_int64_t count = zip_get_num_entries(impl->archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* raw = zip_get_name(impl->archive, static_cast<zip_uint64_t>(i), 0);
    if (!raw) {
      SetError(error, "damaged entry name in zip archive");
      return std::nullopt;
    }
    std::string name = raw;
    if (name.empty() || name.back() == '/') continue;  // folder entries hold no asset
    // A doctored archive may repeat a name; the first one wins, as for lookups by name.
    if (impl->index.emplace(name, static_cast<zip_uint64_t>(i)).second)
      impl->names.push_back(std::move(name));
  }
  return AssetBundle(std::move(impl));
}

const std::vector<std::string>& AssetBundle::Names() const {
  static const std::vector<std::string> kNone;
  return impl_ ? impl_->names : kNone;  // a moved-from bundle reads as empty
}

bool AssetBundle::Contains(std::string_view name) const {
  return impl_ && impl_->index.find(std::string(name)) != impl_->index.end();
}

std::optional<std::vector<std::uint8_t>> AssetBundle::ReadBytes(std::string_view name,
                                                                std::string* error) const {
  auto it = impl_ ? impl_->index.find(std::string(name)) : decltype(impl_->index)::iterator{};
  if (!impl_ || it == impl_->index.end()) {
    SetError(error, "no asset named \"" + std::string(name) + "\" in the bundle");
    return std::nullopt;
  }
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(impl_->archive, it->second, 0, &st) != 0) {
    SetError(error, std::string("cannot stat asset: ") + zip_strerror(impl_->archive));
    return std::nullopt;
  }
  if ((st.valid & ZIP_STAT_SIZE) && st.size > kMaxBytes) {
    SetError(error, "asset \"" + std::string(name) + "\" is larger than the limit");
    return std::nullopt;
  }
  zip_file_t* file = zip_fopen_index(impl_->archive, it->second, 0);
  if (!file) {
    SetError(error, std::string("cannot open asset: ") + zip_strerror(impl_->archive));
    return std::nullopt;
  }
  // Read to the end rather than trusting the declared size: libzip checks the CRC at the end,
  // and a lying size field must not decide how much memory is taken.
  std::vector<std::uint8_t> out;
  if (st.valid & ZIP_STAT_SIZE) out.reserve(static_cast<std::size_t>(st.size));
  std::uint8_t chunk[64 * 1024];
  std::string failure;
  for (;;) {
    zip_int64_t n = zip_fread(file, chunk, sizeof chunk);
    if (n < 0) {
      failure = std::string("damaged asset data: ") + zip_file_strerror(file);
      break;
    }
    if (n == 0) break;
    if (out.size() + static_cast<std::size_t>(n) > kMaxBytes) {
      failure = "asset is larger than the limit";
      break;
    }
    out.insert(out.end(), chunk, chunk + n);
  }
  zip_fclose(file);
  if (failure.empty() && (st.valid & ZIP_STAT_SIZE) && out.size() != st.size)
    failure = "asset data is shorter or longer than recorded";
  if (!failure.empty()) {
    SetError(error, "\"" + std::string(name) + "\": " + failure);
    return std::nullopt;
  }
  return out;
}

std::optional<std::string> AssetBundle::ReadText(std::string_view name, std::string* error) const {
  auto bytes = ReadBytes(name, error);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace engine

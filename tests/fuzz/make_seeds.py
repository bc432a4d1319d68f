#!/usr/bin/env python3
"""Write the fuzz targets' seed corpora from the shipped content, the built-in bundles a build
wrote, and the damage cases of the unit tests. Run from the repository root after a release
build:  python3 tests/fuzz/make_seeds.py [BUILD_DIR] [SETTINGS_DB]
SETTINGS_DB: a played game's settings.db (its values seed the store target)."""
import glob, hashlib, io, os, re, sqlite3, struct, sys, zipfile

SEP = b"\n@@@@\n"
build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
played_db = sys.argv[2] if len(sys.argv) > 2 else None
builtin = os.path.join(build, "content", "builtin")
server = os.path.join(build, "content", "server")
out_root = "tests/fuzz/corpus"


def put(target, data, name=None):
    d = os.path.join(out_root, target)
    os.makedirs(d, exist_ok=True)
    if isinstance(data, str):
        data = data.encode()
    name = name or hashlib.sha1(data).hexdigest()[:16]
    with open(os.path.join(d, name), "wb") as f:
        f.write(data)


def read(p):
    with open(p, "rb") as f:
        return f.read()


def zip_of(entries):
    b = io.BytesIO()
    with zipfile.ZipFile(b, "w", zipfile.ZIP_DEFLATED) as z:
        for n, t in entries:
            z.writestr(n, t)
    return b.getvalue()


config = read(os.path.join(builtin, "config.ab"))
levels = read(os.path.join(builtin, "levelprefab.ab"))
manifest = read(glob.glob(os.path.join(server, "*", "Android", "*", "Android"))[0])
version = read(os.path.join(server, "Version", "version.text"))

# Bundles.
for n, b in [("config", config), ("levels", levels), ("manifest", manifest),
             ("config-cut", config[: len(config) // 2]), ("empty", b""), ("text", b"not a zip"),
             ("stored", zip_of([("a", "x"), ("dir/", ""), ("b", "y" * 300)]))]:
    put("AssetBundleFuzz", b, n)

# The download: version, manifest, configuration bundle, level-map bundle.
names = zipfile.ZipFile(io.BytesIO(config)).namelist()
for n, parts in [
    ("new-version", [b'{"version": 1001}', manifest, config, levels]),
    ("same-version", [version, manifest, config, levels]),
    ("text-version", [b'{"version": "01002"}', manifest, config, levels]),
    ("bad-manifest", [b'{"version": 1003}', b"PK\x03\x04", config, levels]),
    ("odd-names", [b'{"version": 1004}',
                   zip_of([("AssetBundleManifest", '{"AllAssetBundles": ["../x", "config.ab", "a b"]}')]),
                   config, levels]),
    ("damaged-map", [b'{"version": 1005}', manifest, config,
                     zip_of([("Level_1", '{"name": "Level_1", "rows": [')])]),
]:
    put("DownloadFuzz", SEP.join(parts), n)

# Table assets: the first byte picks the asset (bundle order), the rest is its JSON.
with zipfile.ZipFile(io.BytesIO(config)) as z:
    for i, n in enumerate(names):
        put("TableJsonFuzz", bytes([i]) + z.read(n), n)
        put("TableJsonFuzz", bytes([i]) + b'{"_list": [{}]}', n + "-empty-row")

# Table files: the first byte picks the asset, the rest is its TSV text.
for i, n in enumerate(names):
    text = read(os.path.join("content", "tables", n + ".tsv"))
    put("TsvImportFuzz", bytes([i]) + text, n)
    put("TsvImportFuzz", bytes([i]) + text.split(b"\n")[0] + b"\n", n + "-header-only")

# Level maps and damaged ones.
for p in sorted(glob.glob("content/maps/*.json")):
    put("MapFileFuzz", read(p), os.path.basename(p))
for n, t in [("cut", '{"name": "Level_1", "rows": ['), ("array", "[]"),
             ("huge-side", '{"name":"X","format":1,"width":100000,"height":1,"rows":["-"]}')]:
    put("MapFileFuzz", t, n)

# Entity templates.
for p in sorted(glob.glob("content/templates/**/*.json", recursive=True)):
    put("TemplateFuzz", read(p), os.path.basename(p))

# Front-end scripts.
for p in sorted(glob.glob("content/scripts/*.txt") + glob.glob("app/smoke_*.txt") +
                ["tests/store/battle_and_shop.txt"]):
    put("FrontEndFuzz", read(p), os.path.basename(p))

# The store: parts of key index byte (+0x80: an int) and value.
keys = ["Key_Wickmere_LevelData", "Key_Wickmere_UsedLevel", "Key_Wickmere_LevelAwardData",
        "Key_Wickmere_LevelDataPro", "Key_Wickmere_SpecialStarData", "Key_Wickmere_EndlessLevelData",
        "Key_CardStatus", "Key_Wickmere_NewCard", "Key_Wickmere_SelectCard", "Key_Common_Currency",
        "Key_Wickmere_OtherCurrencyData", "Key_Wickmere_TaskData", "Key_Wickmere_DayTaskData",
        "Key_Wickmere_DayTaskIdListData", "Key_Wickmere_SignInTaskData",
        "Key_Wickmere_SignInTimeData", "Key_Wickmere_NewDayTimeData", "Key_Wickmere_NewDayTaskData",
        "Key_Wickmere_TrapSkillData22", "Key_Wickmere_TrapSkillData333", "Key_Wickmere_EnemyData",
        "Key_Wickmere_DateTimeData", "Key_Wickmere_GoldDlgTimeData", "Key_Wickmere_PowerRecordData",
        "Key_Wickmere_CouponVideoNumber", "Pow", "PowStartTime", "Key_Brookvane_VedioTimesData",
        "Key_Brookvane_VedioDateTimeData", "Key_Wickmere_ShopData", "Key_Wickmere_AdvertiseGiftData",
        "Key_Wickmere_AdvertiseGiftOtherData", "Key_Wickmere_ABTestId"]
damage = open("tests/core/data/DamagedStoreTest.cpp", encoding="utf-8").read()
for key, text in re.findall(r'"(Key_\w+|Pow\w*)",\s*\n?\s*"((?:[^"\\]|\\.)*)"', damage):
    if key in keys:
        put("SettingsStoreFuzz", bytes([keys.index(key)]) + text.encode(), "damage-" + key)
if played_db:
    db = sqlite3.connect(played_db)
    parts = []
    for key, value in db.execute("SELECT key, value FROM settings"):
        if key not in keys:
            continue
        i = keys.index(key)
        if isinstance(value, int):
            parts.append(bytes([i | 0x80]) + struct.pack("<i", value))
        else:
            parts.append(bytes([i]) + str(value).encode())
    put("SettingsStoreFuzz", SEP.join(parts), "played")
    for p in parts:
        put("SettingsStoreFuzz", p)

# Java messages: the first byte picks the SDK method (its list order), the rest is the text.
methods = ["onPluginInitSuccess", "onPluginInitFailed", "onStuffTurnChanged", "onInviteCode",
           "onBannerShow", "onBannerClicked", "onBannerClose", "onInterstitialAdShow",
           "onInterstitialAdClicked", "onInterstitialAdClose", "onRewardedVideoAdPlayStart",
           "onRewardedVideoAdPlayClicked", "onReward", "onRewardedVideoAdClosed",
           "onBillingIapItemDetails", "onBillingIapUnconsumedItemUpdated",
           "onBillingSubscribeItemDetails", "onBillingSubscribeUpdated", "onPMaxConfig", "onOrderPush",
           "onOrderHistory", "onOrderCreateStatus"]
sdk = ""
for p in sorted(glob.glob("tests/platform/sdk/*.cpp")):
    sdk += open(p, encoding="utf-8").read()
seen = 0
for method, text in re.findall(r'Message\("(on\w+)",\s*(R"\((?:.|\n)*?\)"|"(?:[^"\\]|\\.)*")', sdk):
    if method not in methods:
        continue
    t = text[3:-2] if text.startswith('R"(') else bytes(text[1:-1], "utf-8").decode("unicode_escape")
    put("JavaMessageFuzz", bytes([methods.index(method)]) + t.encode(), "%s-%d" % (method, seen))
    seen += 1
put("JavaMessageFuzz", bytes([0xf0]) + b"OnMessage\nNoSuchReceiver\ntext", "unknown-receiver")

#pragma once

#include <string>
#include <vector>

#include "platform/scene/Fields.h"

namespace Kiv {

// The app's remote configuration: other apps to present, per platform. The document is the server's;
// these are the members the app reads.

struct KivPromoImageModel {
    std::string id;
    std::string url;

    static void Fields(Platform::FieldList<KivPromoImageModel>& f) {
        f.Add("id", &KivPromoImageModel::id);
        f.Add("url", &KivPromoImageModel::url);
    }
};

struct KivPromoModel {
    std::string id;
    std::string title;
    std::string url;  // the app's page
    KivPromoImageModel icon;
    KivPromoImageModel thumb;

    static void Fields(Platform::FieldList<KivPromoModel>& f) {
        f.Add("id", &KivPromoModel::id);
        f.Add("title", &KivPromoModel::title);
        f.Add("url", &KivPromoModel::url);
        f.Add("icon", &KivPromoModel::icon);
        f.Add("thumb", &KivPromoModel::thumb);
    }
};

struct KivPromoPlatformModel {
    std::string id;  // the platform the entries are for
    std::vector<KivPromoModel> items;

    static void Fields(Platform::FieldList<KivPromoPlatformModel>& f) {
        f.Add("id", &KivPromoPlatformModel::id);
        f.Add("items", &KivPromoPlatformModel::items);
    }
};

struct KivServerModel {
    std::vector<KivPromoPlatformModel> promos;

    static void Fields(Platform::FieldList<KivServerModel>& f) { f.Add("promos", &KivServerModel::promos); }
};

}  // namespace Kiv

#pragma once

#include <memory>

#include "engine/ZObservable.h"
#include "platform/render/Material.h"

namespace Kiv {

// Switches between two materials: each call publishes a fresh copy of one of them, so whoever takes it
// may change it without touching the other holders or the originals.
class KivMaterialToggler {
public:
    using MaterialPtr = std::shared_ptr<Platform::Material>;

    KivMaterialToggler(MaterialPtr first, MaterialPtr second)
        : _first(std::move(first)), _second(std::move(second)) {}

    Zorvel::Generic::ZObservable<MaterialPtr> CurMaterial;

    void SetFirst() { CurMaterial.Next(CopyOf(_first)); }
    void SetSecond() { CurMaterial.Next(CopyOf(_second)); }

private:
    static MaterialPtr CopyOf(const MaterialPtr& m) {
        return m ? std::make_shared<Platform::Material>(*m) : nullptr;
    }

    MaterialPtr _first;
    MaterialPtr _second;
};

}  // namespace Kiv

#pragma once

#include "cutting/Cuttable.h"

namespace julienne {

/// A pie whose cut also slices the toppings on it, one frame later, and shares their pieces among its halves.
class CuttablePie : public Cuttable {
public:
    /// `outCuttables` gets the pie's halves only.
    bool TryCut(Vector3 planePosition, Vector3 planeNormal, Quaternion planeRotation, const Plane& plane,
                CuttableList& outCuttables) override;

private:
    void CutToppings(Vector3 planePosition, Vector3 planeNormal, Quaternion planeRotation, const Plane& plane,
                     const CuttableList& halves) const;
};

}  // namespace julienne

//! property _Color color 1 1 1 1
//! property _MainTex texture white
//! blend alpha
//! double-sided

// The precompiled headers need a source to belong to; see ravu_pch.h.

// Precompiled for the test executables: the tree's common headers plus GoogleTest and Qt Test.
#pragma once

#include "cmake/pch/ravu_pch.h"

#include <QSignalSpy>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

# Sources that compile on their own rather than in their target's batch: each defines a file-local
# name (a helper, a constant, a type) that another source of its batch defines too. Folding such a
# repeat into a shared piece, or naming it for its file, takes the source off this list.
# None does today.
set(RAVU_UNITY_ALONE)

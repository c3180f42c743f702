"""Clusters the players' features, and packs the result as the game reads it."""

import zipfile

import numpy as np
from onnx import TensorProto, checker, helper, numpy_helper
from sklearn.cluster import KMeans
from sklearn.preprocessing import StandardScaler

CLUSTERS = 7
CLUSTER_HEADER = "cl_7_car_ii,cl_7_speed,level_from_average,RC_cumshare"
THRESHOLD = 1.2  # The level from which a player counts as struggling; the average player's is 1.
PRIOR_WEIGHT = 3  # How many players' worth of trust a pair's own two clusters get beside the pair's players.


class Clustering:
    """k-means over standardised features."""

    def __init__(self, features, seed):
        self.names = list(features[0])
        self.rows = np.array([[row[name] for name in self.names] for row in features])
        scaler = StandardScaler().fit(self.rows)
        means = KMeans(CLUSTERS, n_init=20, random_state=seed).fit(scaler.transform(self.rows))
        self.mean, self.scale, self.centroids = scaler.mean_, scaler.scale_, means.cluster_centers_
        self.labels = means.labels_

    def onnx(self):
        """The nearest centroid c of a point z is the one with the greatest z.c - c.c / 2."""
        constants = {
            "mean": self.mean,
            "scale": self.scale,
            "centroids": self.centroids.T,
            "bias": -(self.centroids**2).sum(axis=1) / 2,
        }
        graph = helper.make_graph(
            [
                helper.make_node("Sub", ["features", "mean"], ["centred"]),
                helper.make_node("Div", ["centred", "scale"], ["point"]),
                helper.make_node("Gemm", ["point", "centroids", "bias"], ["nearness"]),
                helper.make_node("ArgMax", ["nearness"], ["cluster"], axis=1, keepdims=0),
            ],
            "nearest_centroid",
            [helper.make_tensor_value_info("features", TensorProto.FLOAT, [1, len(self.names)])],
            [helper.make_tensor_value_info("cluster", TensorProto.INT64, [1])],
            [numpy_helper.from_array(value.astype(np.float32), name) for name, value in constants.items()],
        )
        model = helper.make_model(graph, ir_version=8, opset_imports=[helper.make_opsetid("", 13)])
        checker.check_model(model)
        return model.SerializeToString()

    def examples(self):
        """The indices of the first two players of each cluster."""
        return [int(index) for label in range(CLUSTERS) for index in np.flatnonzero(self.labels == label)[:2]]

    def evidence(self, players):
        """For the tests: the clustering in plain numbers, and the `examples`, named as in `players`."""
        return {
            "names": self.names,
            "mean": self.mean.round(6).tolist(),
            "scale": self.scale.round(6).tolist(),
            "centroids": self.centroids.round(6).tolist(),
            "players": [
                {"player": players[i], "cluster": int(self.labels[i]), "features": self.rows[i].tolist()}
                for i in self.examples()
            ],
        }


def trouble(outcome):
    """0 for three stars and 1/3 for each star less; a loss is 1, and up to 2 the earlier it came."""
    return (3 - outcome.stars) / 3 if outcome.stars else 2 - outcome.progress


def cluster_table(car, speed, outcomes):
    """A pair's level is its players' trouble over everybody's. Rare pairs lean on their two clusters."""
    levels = np.array([trouble(outcome) for outcome in outcomes])
    levels /= levels.mean()
    pairs = []
    for car_id, speed_id in np.ndindex(CLUSTERS, CLUSTERS):
        in_car, in_speed = car.labels == car_id, speed.labels == speed_id
        own = levels[in_car & in_speed]
        prior = (levels[in_car].mean() + levels[in_speed].mean()) / 2
        pairs.append(((own.sum() + PRIOR_WEIGHT * prior) / (len(own) + PRIOR_WEIGHT), car_id, speed_id, len(own)))

    lines, counted = [CLUSTER_HEADER], 0
    for level, car_id, speed_id, players in sorted(pairs, reverse=True):
        counted += players
        lines.append(f"{car_id},{speed_id},{level:.3f},{counted / len(outcomes):.3f}")
    return lines


def key_value_table(seed, players):
    return [
        "k,t,v",
        f"nonsmart_level_threshold,float,{THRESHOLD}",
        "trained_on,string,simulated play",
        f"seed,int,{seed}",
        f"players,int,{players}",
    ]


def write(path, models, feature_names, clusters, key_values):
    """`models` and `feature_names` are pairs, the car's first. The same arguments give the same bytes."""
    members = {"car_ii.onnx": models[0], "speed.onnx": models[1]}
    texts = {
        "car_ii_features.txt": feature_names[0],
        "speed_features.txt": feature_names[1],
        "cluster_info.csv": clusters,
        "kv.csv": key_values,
    }
    members.update((name, "".join(f"{line}\n" for line in lines)) for name, lines in texts.items())
    with zipfile.ZipFile(path, "w") as archive:
        for name, content in members.items():
            archive.writestr(zipfile.ZipInfo(name), content, zipfile.ZIP_DEFLATED)


def write_blank(path):
    """A bundle without models, which is enough for the game to report features."""
    write(path, (b"", b""), ([], []), [CLUSTER_HEADER], key_value_table(0, 0))
